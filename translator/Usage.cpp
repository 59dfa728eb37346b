#include "translator/Usage.h"

namespace mirabo::translator {

std::string UsageText()
{
    return " LEXIGON version " + std::string(Version) +
           ":\n"
           "\n"
           "A tool to convert HTAP (High Resolution TAPE images) to other digital TAPE container formats\n"
           "Part of MIRABO Console - see its README for help\n"
           "\n"
           " Usage: LEXIGON.exe [-f inputfile] [-t outtype] [-a amplitude]\n"
           "         [-c corrfactor ] [-s]\n"
           " \n"
           " Inputfile is the path of an HTAP input file.\n"
           " \n"
           " outtype is the target conversion format, one of the following:\n"
           " \n"
           "   tapv0,tapv1,tapv2 TAP output file of the corresponding version\n"
           "   wav44,wav48,wav96,wav192,wav384 WAV file with the corresponding sampling frequency\n"
           " \n"
           " amplitude [optional] is valid only for WAV and is the peak amplitude of the WAVE, one of the following:\n"
           " \n"
           "   50, 75 or 100 (default 75)\n"
           " \n"
           " corrfactor [optional] is valid only for TAP and is the tape speed correction, valid interval:\n"
           " \n"
           "   0.8 - 1.2 (default 1) where 0.8 = slow down 20% 1 = regular speed, 1.2 = speed up 20%\n"
           " \n"
           " automatic tape speed compensation\n"
           "   -s scans the entire HTAP file and compensates automatically, during the comversion to TAP, any "
           "difference\n"
           "      due to incorrect tape speed while mastering and grabbing (cannot be used together with -c option)\n"
           " \n"
           " LEXIGON Usage Examples: ------------------------------------------------ \n"
           "  \n"
           " Convert a single HTAP file to TAP version 0: ---------------------------\n"
           " \n"
           " LEXIGON.exe -f c:\\temp\\myfile.htap -t TAPV0\n"
           " \n"
           " Convert an entire directory of HTAP files to WAV 48Khz: ----------------\n"
           " \n"
           " for %v in (*.htap) do LEXIGON.exe -f \"%v\" -t WAV48\n"
           " \n"
           " Convert an entire directory tree of HTAP files to WAV 192Khz: ------------\n"
           " \n"
           " for /r %v in (*.htap) do LEXIGON.exe -f \"%v\" -t WAV192\n"
           " ";
}

} // namespace mirabo::translator
