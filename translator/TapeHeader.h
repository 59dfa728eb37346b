#pragma once

#include "translator/Result.h"

#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace mirabo::translator {

enum class ImageKind { Tap, Dmp, Htap };

// Both hold the header's byte as it is, which may be none of the named values.
enum class Machine : std::uint8_t { C64, Vic20, C16 };
enum class Video : std::uint8_t { Pal, Ntsc };

/// What the 20 bytes at the start of every TAP, DMP and HTAP image say. Their length field is not relied on.
struct TapeHeader
{
    static constexpr std::size_t Size = 20;
    static constexpr std::size_t LengthOffset = 16;

    ImageKind Kind = ImageKind::Tap;
    translator::Machine Machine = Machine::C64;
    translator::Video Video = Video::Pal;
};

/// Classifies a file by its first bytes, fills in the header and describes the image on the output stream.
Result ValidateHeader(std::string_view bytes, TapeHeader& header, std::ostream& out, std::ostream& errors);

} // namespace mirabo::translator
