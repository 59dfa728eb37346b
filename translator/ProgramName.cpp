#include "translator/ProgramName.h"

#include <cstdio>

namespace mirabo::translator {

std::size_t PetsciiToAscii(std::span<const std::uint8_t> text, std::string& out)
{
    constexpr int LowerCaseOn = 14;
    constexpr int CaseDistance = 'a' - 'A';
    constexpr int Shifted = 128;

    bool lowerCase = false;
    std::size_t blanks = 0;
    for (const int code : text) {
        if (code == 0)
            break;
        if (code == ' ')
            ++blanks;

        if (code == LowerCaseOn)
            lowerCase = true;
        else if ((code >= ' ' && code <= '@') || code == '[' || code == ']')
            out += static_cast<char>(code);
        else if (code >= 'A' && code <= 'Z')
            out += static_cast<char>(lowerCase ? code + CaseDistance : code);
        else if (lowerCase && code >= 'a' && code <= 'z')
            out += static_cast<char>(code - CaseDistance);
        else if (lowerCase && code >= Shifted + 'A' && code <= Shifted + 'Z')
            out += static_cast<char>(code - Shifted);
    }
    return blanks;
}

std::string MakeProgramName(std::span<const std::uint8_t, ProgramNameSize> petscii, std::uint8_t& namelessCount)
{
    std::string name;
    if (PetsciiToAscii(petscii, name) < ProgramNameSize)
        return name;

    char numbered[ProgramNameSize];
    std::snprintf(numbered, sizeof numbered, "%03d-NO NAME", namelessCount++);
    return numbered;
}

} // namespace mirabo::translator
