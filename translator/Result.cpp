#include "translator/Result.h"

#include <utility>

namespace mirabo::translator {
namespace {

constexpr std::pair<int, const char*> Texts[] = {
    {0, "OK"},
    {1, "File was not found"},
    {2, "Cannot read from the file"},
    {3, "Format of the file is invalid"},
    {4, "This TAPE file type is not supported"},
    {5, "File does not contain at least one buffer of data"},
    {6, "Cannot open grab output file"},
    {7, "Cannot overwrite existing file"},
    {8, "Error while writing to the file"},
    {9, "Error while seeking on tap file to read"},
    {10, "Allocation of a memory buffer failed"},
    {11, "Seek has been requested beyond the end of file"},
    {12, "Firmware update was aborted"},
    {13, "Firmware file was too big to be flashed"},
    {14, "File is empty"},
    {15, "Firmware Update failed"},
    {16, "Error while searching for SYNC pulse on HTAP file"},
    {17, "Error while reading a directory to browse files"},
    {18, "Can't switch default directory one level up"},
    {19, "Error trying to set a new default directory"},
    {20, "The function took too much time to execute"},
    {21, "Function cannot be executed since Filesystem is not present/mounted"},
    {22, "It's not possible to do FFWD/REW since NDX file was not loaded"},
    {23, "Tried to GoTo a counter that is too big for this tape file"},
    {24, "Tried to GoTo a counter that would be before the beginning of tape file"},
    {25, "Requested to GoTo to a program not loaded in the NDX file"},
    {26, "Could not read the content of current directory"},
    {27, "No selection done in the file selector"},
    {28, "Header of the PAK firmware file is not correct"},
    {29, "Parameter not found in the config file"},
    {30, "Configuration file doesn't contain required parameters"},
    {31, "Time string sent by External application to the Card is Invalid"},
    {32, "Temporary filename for Grabbing could not be identified"},
    {33, "No TAPE is loaded therefore the requested function cannot be performed"},
    {34, "Could not Mount SPIFFS to load//save static Configuration"},
    {35, "Could not find the file in SPIFFS containing static configuration"},
    {36, "Static configuration file invalid or corrupted"},
    {37, "Error while saving Static configuration to SPIFFS partition"},
    {38, "Function not Implemented"},
    {255, "Syntax Error: Command was not understood"},
};

} // namespace

std::string GetErrorText(Result result)
{
    const int code = static_cast<int>(result);
    for (const auto& [known, text] : Texts) {
        if (known == code)
            return text;
    }
    return "UNKNOWN ERROR ! (" + std::to_string(code) + ")";
}

} // namespace mirabo::translator
