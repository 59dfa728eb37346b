#include "console/foundation/clsIniFile.h"

#include "console/foundation/CodePages.h"
#include "console/foundation/Settings.h"
#include "console/foundation/modFile.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Testing.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

namespace mirabo::test {
namespace {

using testing::ElementsAre;

QByteArray Utf16(const QString& text)
{
    return "\xFF\xFE" + EncodeUtf16(text);
}

struct IniFile : testing::Test
{
    /// Each section's name, then its parameters, as a second reader sees them after the file has been rewritten.
    static QStringList ContentsOf(const clsIniFile& file)
    {
        QStringList contents;
        for (const QString& section : file.GetSections()) {
            contents.append('[' + section + ']');
            const QStringList values = file.GetParamValues(section);
            for (qsizetype index = 0; index < values.size(); ++index)
                contents.append(file.GetParamNames(section)[index] + '=' + values[index]);
        }
        return contents;
    }

    /// Marks the contents as changed without changing them.
    static bool Rewrite(clsIniFile& file)
    {
        file.CreateSection("unused");
        file.RemoveSection("unused");
        return file.Flush();
    }

    ScriptedPrompts Prompts;
    clsIniFile File{Prompts};
    const QString Path = ScratchPath("MIRABO_Console.ini");
};

TEST_F(IniFile, ParsesAnUntidyFile)
{
    WriteFile(Path, Utf16("lost=1\n  [One]\r\n a = b=c \r\nA=second\n;note=1\n ;indented=2\n=nameless\ntab=\tx\n"
                          " [Indented]\nlate=3\n[ONE]\nrepeat=4\n[Open\n[]\n["));
    File.InitFile(Path, clsIniFile::Utf16CodePage);

    EXPECT_THAT(File.GetSections(), ElementsAre("One", "Ope", ""));
    EXPECT_THAT(File.GetParamNames("one"), ElementsAre("a", ";indented", "", "tab", "late"));
    EXPECT_THAT(File.GetParamValues("one"), ElementsAre("b=c", "2", "nameless", "\tx", "3"));
    EXPECT_EQ(File.ReadParam("One", "missing", 7), "7");
    EXPECT_EQ(File.GetParamNameByData("One", "B=C"), "a");
    EXPECT_TRUE(File.ExistData("One", "nameless"));
    EXPECT_FALSE(File.Flush());
}

TEST_F(IniFile, WhatIsReadIsWrittenSoThatItReadsTheSame)
{
    const char* cases[] = {
        "[General]\n  ;Token=abc\nChatID=1\n",
        "[General]\n  [Other]=1\nFast Turbo=Y\n",
        "[Update]\r\nURL=https://a.invalid/x\r\n\r\n  ; note=x\r\nURLSOLVEN=https://b.invalid//\r\n",
        "[Convert]\nWavPrg-Path = /opt/a=b/prg2wav \n\n  [Not a section]\nlate=1",
        "  [General]\n\tTab=1\nToken=\nChatID=12",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        WriteFile(Path, Utf16(text));
        clsIniFile first(Prompts);
        first.InitFile(Path, clsIniFile::Utf16CodePage);
        ASSERT_TRUE(Rewrite(first));
        const QString written = DecodeUtf16(ReadFile(Path));

        clsIniFile second(Prompts);
        second.InitFile(Path, clsIniFile::Utf16CodePage);
        EXPECT_EQ(ContentsOf(second), ContentsOf(first)) << written.toStdString();
        ASSERT_TRUE(Rewrite(second));
        EXPECT_EQ(DecodeUtf16(ReadFile(Path)), written);
    }
}

TEST_F(IniFile, AChangeThatCouldNotBeWrittenIsWrittenLater)
{
    File.InitFile(Path, clsIniFile::Utf16CodePage);
    File.WriteParam("General", "Fast Turbo", "Y");

    // A limit on the size of files stops a write also for root.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tiny{1, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    Prompts.Expect("could not be written to the settings file");
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = File.Flush();
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_TRUE(File.Flush());
    EXPECT_EQ(ReadFile(Path), Utf16("[General]\r\nFast Turbo=Y\r\n\r\n"));
}

TEST_F(IniFile, WritesOnlyChangesAndOnlyForItsOwner)
{
    const QString path = ScratchPath("new/folder/a.ini");
    File.InitFile(path, clsIniFile::Utf16CodePage);
    File.WriteParam("S", "è", 1);
    File.WriteParam("S", "gone", 2);
    EXPECT_TRUE(File.RemoveParam("s", "GONE"));
    EXPECT_TRUE(File.CreateSection("Empty"));
    EXPECT_TRUE(File.Flush());

    EXPECT_EQ(ReadFile(path), Utf16("[S]\r\nè=1\r\n\r\n[Empty]\r\n\r\n"));
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));

    File.WriteParam("S", "è", "1");
    File.RemoveSectionsAll();
    EXPECT_FALSE(File.Flush());
}

TEST_F(IniFile, MovingToAnotherFileFlushesAndTakesTheNewComparison)
{
    File.InitFile(Path, clsIniFile::CyrillicCodePage);
    File.WriteParam("S", "k", "Я");
    File.SetCompareMethod(clsIniFile::Comparison::Binary);
    Prompts.Expect("Incorrect codepage!");
    File.InitFile(WriteFile(ScratchPath("b.ini"), "\xEF\xBB\xBF[a]\nk=\xDF\n[A]\n"), 65001);

    EXPECT_EQ(ReadFile(Path), "[S]\r\nk=\xDF\r\n\r\n");
    EXPECT_EQ(File.CountSections(), 2);
    EXPECT_EQ(File.ReadParam("a", "k"), "Я");
}

TEST_F(IniFile, FailuresAreShownWithoutTheContents)
{
    File.InitFile(WriteFile(ScratchPath("file"), "x") + "/below/a.ini", clsIniFile::Utf16CodePage);
    File.WriteParam("General", "Token", "secret");
    Prompts.Expect("Could not create folder");
    EXPECT_FALSE(File.Flush());

    Prompts.Expect("Could not create folder");
    QDir().mkdir(Path);
    File.InitFile(Path, clsIniFile::Utf16CodePage);
    File.WriteParam("General", "Token", "secret");
    Prompts.Expect("could not be written to the settings file");
    EXPECT_FALSE(File.Flush());
    Prompts.Expect("could not be written to the settings file");
    EXPECT_FALSE(modFile::WriteDataToFile(Path, "Token=secret", true, &Prompts));
    for (const Message& message : std::as_const(Prompts.Shown))
        EXPECT_FALSE(message.Text.contains("secret"));

    QDir().rmdir(Path);
    EXPECT_TRUE(File.Flush()) << "The change is still waiting to be written";
}

TEST_F(IniFile, TheFirstRunWritesTheDefaults)
{
    const Settings settings = LoadSettings(ScratchPath(), Prompts);

    EXPECT_TRUE(settings.UpdateUrl.endsWith("/data/uploads/update/mirabo_console"));
    EXPECT_TRUE(settings.WavPrgPath.endsWith("/prg2wav"));
    EXPECT_EQ(settings.TelegramHost, "api.telegram.org");
    EXPECT_EQ(ReadFile(Path),
              Utf16("[Update]\r\nURL=" + settings.UpdateUrl + "\r\nURLSOLVEN=" + settings.FirmwareUpdateUrl +
                    "\r\n\r\n[Convert]\r\nWavPrg-Path=" + settings.WavPrgPath +
                    "\r\n\r\n[General]\r\nCBM Box Type=0\r\nFast Turbo=N\r\n\r\n"));
}

TEST_F(IniFile, SettingsSavedAsUtf8AreKeptAndNormalised)
{
    WriteFile(Path, "[Update]\nURL=https://a.invalid/x/\nURLSOLVEN=HTTP://b.invalid\n"
                    "[General]\nCBM Box Type=7\nFast Turbo=sì\nToken=tè\n");
    const Settings settings = LoadSettings(ScratchPath(), Prompts);

    EXPECT_EQ(settings.UpdateUrl, "https://a.invalid/x");
    EXPECT_THAT(settings.FirmwareUpdateUrl.toStdString(), testing::MatchesRegex("https://.*/update/solven"));
    EXPECT_EQ(settings.CbmBoxType, BoxType::C64Pal);
    EXPECT_TRUE(settings.FastTurbo);
    EXPECT_TRUE(DecodeUtf16(ReadFile(Path)).contains("CBM Box Type=7\r\n"));

    SaveBoxType(BoxType::C16Ntsc, ScratchPath(), Prompts);
    EXPECT_EQ(LoadSettings(ScratchPath(), Prompts).CbmBoxType, BoxType::C16Ntsc);
    EXPECT_EQ(LoadSettings(ScratchPath(), Prompts).TelegramToken, "tè");
}

TEST_F(IniFile, WhatTheConsoleNormalisesStaysAsItIs)
{
    const char* addresses[] = {"https://a.invalid/x",
                               "https://a.invalid/x//",
                               "HTTPS://a.invalid\\",
                               "https://",
                               "https:///",
                               "http://a.invalid",
                               "",
                               " https://a.invalid/ ",
                               "https://a.invalid /",
                               "https://a.invalid/ /"};
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        WriteFile(Path, QByteArray("[Update]\nURL=") + address + "\n[General]\nCBM Box Type=7\n");
        const Settings settings = LoadSettings(ScratchPath(), Prompts);
        EXPECT_THAT(settings.UpdateUrl.toStdString(), testing::MatchesRegex("(https|HTTPS)://[^/].*[^/\\\\ ]"));
        const QString normalised = DecodeUtf16(ReadFile(Path));
        EXPECT_EQ(LoadSettings(ScratchPath(), Prompts).UpdateUrl, settings.UpdateUrl);
        EXPECT_EQ(DecodeUtf16(ReadFile(Path)), normalised);
    }
}

} // namespace
} // namespace mirabo::test
