#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace mirabo::translator {

constexpr std::size_t ProgramNameSize = 16;

/// Appends the characters before the first zero byte that ASCII can show, and returns how many of them are blanks.
std::size_t PetsciiToAscii(std::span<const std::uint8_t> text, std::string& out);

/// The name under which a program is listed. One that is all blanks is given the next number of the count.
std::string MakeProgramName(std::span<const std::uint8_t, ProgramNameSize> petscii, std::uint8_t& namelessCount);

} // namespace mirabo::translator
