#include "translator/TapeHeader.h"

#include <ostream>
#include <span>

namespace mirabo::translator {
namespace {

constexpr std::size_t SignatureSize = 12;
constexpr std::size_t VersionOffset = 12;
constexpr std::size_t MachineOffset = 13;
constexpr std::size_t VideoOffset = 14;

struct Format
{
    std::string_view Prefix;
    ImageKind Kind;
    int LastVersion;
    const char* Name;
    const char* Announcement;
};

// Only five letters of a card's name count. The empty prefix takes every other image.
constexpr Format Formats[] = {
    {"DC2N", ImageKind::Dmp, 1, "DMP", "High Resolution DC2N DMP detected\n"},
    {"MIRAB", ImageKind::Htap, 0, "HTAP", "High Resolution MIRABO HTAP detected\n"},
    {"SOLVE", ImageKind::Htap, 0, "HTAP", "High Resolution SOLVEN HTAP detected\n"},
    {"", ImageKind::Tap, 2, "TAP", ""},
};

constexpr const char* MachineNames[] = {"Commodore 64 - ", "VIC-20 - ", "C16 Plus/4 - "};
constexpr const char* VideoNames[] = {"PAL\n", "NTSC\n"};

const Format& FormatOf(std::string_view signature)
{
    const Format* format = Formats;
    while (!signature.starts_with(format->Prefix))
        ++format;
    return *format;
}

const char* NameOrNothing(std::span<const char* const> names, std::uint8_t value)
{
    return value < names.size() ? names[value] : "";
}

} // namespace

Result ValidateHeader(std::string_view bytes, TapeHeader& header, std::ostream& out, std::ostream& errors)
{
    if (bytes.size() < TapeHeader::Size)
        return Result::TooShort;

    const std::string_view signature = bytes.substr(0, SignatureSize);
    if (!signature.ends_with("-RAW") && !signature.ends_with("-HIRES")) {
        errors << signature.substr(0, signature.find('\0')) << '\n';
        return Result::InvalidFormat;
    }

    const Format& format = FormatOf(signature);
    const int version = static_cast<std::uint8_t>(bytes[VersionOffset]);
    out << format.Announcement;
    if (version > format.LastVersion)
        return Result::UnsupportedType;

    const auto machine = static_cast<std::uint8_t>(bytes[MachineOffset]);
    const auto video = static_cast<std::uint8_t>(bytes[VideoOffset]);
    header = {format.Kind, Machine{machine}, Video{video}};
    out << format.Name << " V" << version << " - " << NameOrNothing(MachineNames, machine)
        << NameOrNothing(VideoNames, video) << "TAPE File Validated!\n";
    return Result::Ok;
}

} // namespace mirabo::translator
