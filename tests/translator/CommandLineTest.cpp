#include "tests/translator/Lexigon.h"
#include "translator/Result.h"

#include <QDir>

namespace mirabo::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

const std::string Banner = "LEXIGON Translator Version: 1.1.2.0 (32-Bits)\n";

TEST(CommandLine, PrintsTheUsage)
{
    const Outcome bare = RunLexigon("");
    EXPECT_EQ(bare.ExitCode, 1);
    EXPECT_EQ(bare.Out, "");
    EXPECT_THAT(bare.Errors, StartsWith(" LEXIGON version 1.1.2.0 (32-Bits):\n\nA tool to convert HTAP"));
    EXPECT_THAT(bare.Errors, EndsWith(" for /r %v in (*.htap) do LEXIGON.exe -f \"%v\" -t WAV192\n "));

    const Outcome asked = Translate(HtapOfWords({}), "-t TAPV1 -h");
    EXPECT_EQ(asked.ExitCode, 1);
    EXPECT_EQ(asked.Out, Banner);
    EXPECT_EQ(asked.Errors, bare.Errors);
}

TEST(CommandLine, RefusesWhatItCannotDoAndWritesNothing)
{
    const std::string noVcd = "Error, -c and -s flags cannot be used when a VCD has to be generated as output\n";
    const auto badFactor = [](const std::string& text) {
        return "LEXIGON: Invalid correction factor: " + text + " (Max 1.2 - Min 0.8)\n";
    };
    const std::tuple<const char*, int, std::string> cases[] = {
        {"-s", 1, "LEXIGON: missing -f option\n"},
        {"-f a", 1, "LEXIGON: missing -t option\n"},
        {"-f a -t WAV4", 1, "LEXIGON: unsupported -t option: WAV4\n"},
        {"-f a -t WAV44 -a 60 -c 9", 11, "LEXIGON: Invalid amplitude Percentage: 60 (50, 75 or 100)\n"},
        {"-f a -t VCD -a x", 11, "LEXIGON: Invalid amplitude Percentage: x (50, 75 or 100)\n"},
        {"-f a -t TAPV1 -s -c 9", 1,
         "LEXIGON: Invalid -c option specified when -s is used, IGNORED\n"
         "Error, -c cannot be used when -s is used. Use only one of the two.\n"},
        {"-f a -t VCD -c 1.21", 6, badFactor("1.21")},
        {"-f a -t TAPV1 -c 0.79", 6, badFactor("0.79")},
        {"-f a -t TAPV1 -c nan", 6, badFactor("nan")},
        {"-f a -t VCD -c 1", 1, noVcd},
        {"-f a -t VCD -s", 1, noVcd},
        {"-f missing -t TAPV1", 5, "LEXIGON: Could Not Open the file: missing\n"},
        {"-f . -t TAPV1", 5, "LEXIGON: Could Not Open the file: .\n"},
    };
    WriteFile(ScratchPath("a"), HtapOfWords({}));
    for (const auto& [options, exitCode, message] : cases) {
        const Outcome outcome = RunLexigon(options);
        EXPECT_EQ(outcome.ExitCode, exitCode) << options;
        EXPECT_EQ(outcome.Errors, message) << options;
    }
    EXPECT_EQ(QDir(ScratchPath()).entryList(QDir::Files), QStringList{"a"});
}

TEST(CommandLine, GoesOnPastOptionsThatDoNotApply)
{
    const Outcome outcome = Translate(HtapOfWords({}), "-x -t tapV1 -a 50");
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_EQ(outcome.Out, Banner + "Converting File name: tape.htap\n"
                                    "High Resolution MIRABO HTAP detected\n"
                                    "HTAP V0 - Commodore 64 - PAL\n"
                                    "TAPE File Validated!\n"
                                    "Conversion Successful !\n");
    EXPECT_THAT(outcome.Errors, EndsWith("'x'\nLEXIGON: Invalid -a option specified for TAP output, IGNORED: 50\n"));
}

TEST(CommandLine, DescribesTheInputAndTakesOnlyHtap)
{
    const std::string unsupported = "Input File Error: This TAPE file type is not supported !\n";
    const std::string notHtap = "Input File Error: Input file MUST be of HTAP type!\n";
    const std::tuple<QByteArray, int, std::string, std::string> cases[] = {
        {TapeFile("SOLVEx-HIRES", 0, 2, 1), 0,
         "High Resolution SOLVEN HTAP detected\nHTAP V0 - C16 Plus/4 - NTSC\nTAPE File Validated!\n"
         "Conversion Successful !\n",
         ""},
        {HtapOfWords({}).left(19), 7, "", "Input File Error: File does not contain at least one buffer of data !\n"},
        {TapeFile(QByteArray("MIRABO\0HIRES", 12), 0, 0, 0), 7, "",
         "MIRABO\nInput File Error: Format of the file is invalid !\n"},
        {TapeFile("MIRABO-HIRES", 1, 0, 0), 7, "High Resolution MIRABO HTAP detected\n", unsupported},
        {TapeFile("DC2N-TAP-RAW", 2, 0, 0), 7, "High Resolution DC2N DMP detected\n", unsupported},
        {TapeFile("C64-TAPE-RAW", 3, 0, 0), 7, "", unsupported},
        {TapeFile("DC2N-TAP-RAW", 1, 1, 0), 8,
         "High Resolution DC2N DMP detected\nDMP V1 - VIC-20 - PAL\nTAPE File Validated!\n", notHtap},
        {TapeFile("C16-TAPE-RAW", 2, 7, 2), 8, "TAP V2 - TAPE File Validated!\n", notHtap},
    };
    for (const auto& [image, exitCode, description, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(image));
        const Outcome outcome = Translate(image, "-t TAPV0");
        EXPECT_EQ(outcome.ExitCode, exitCode);
        EXPECT_EQ(outcome.Out, Banner + "Converting File name: tape.htap\n" + description);
        EXPECT_EQ(outcome.Errors, message);
    }
}

TEST(ResultTexts, CoverTheCardsNumbering)
{
    using translator::Result;
    EXPECT_THAT(GetErrorText(Result{255}), HasSubstr("Syntax Error"));
    EXPECT_EQ(GetErrorText(Result{200}), "UNKNOWN ERROR ! (200)");
}

} // namespace
} // namespace mirabo::test
