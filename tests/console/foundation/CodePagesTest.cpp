#include "console/foundation/CodePages.h"

#include "tests/support/Testing.h"

namespace mirabo {
namespace {

TEST(CodePages, EveryByteSurvivesARoundTrip)
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    for (const CodePage codePage : {CodePage::Oem, CodePage::Ansi, CodePage::Cyrillic})
        EXPECT_EQ(EncodeText(DecodeText(bytes, codePage), codePage), bytes) << static_cast<int>(codePage);
}

TEST(CodePages, CardNamesTravelInCodePage850)
{
    EXPECT_EQ(AnsiToOemString("Città é"), "Citt\x85 \x82");
    EXPECT_EQ(AnsiToOemString("e\u0301"), "\x82");
    EXPECT_EQ(AnsiToOemString("a€😀"), "a??");
    EXPECT_EQ(AnsiToOemString(QString(600, 'x')).size(), 512);
    EXPECT_EQ(OemToAnsiString(QByteArray("\x9A\0rest", 6)), "Ü");

    EXPECT_TRUE(FitsOemCodePage("Città e\u0301 ½"));
    for (const char* name : {"a€", "😀", "Łódź"})
        EXPECT_FALSE(FitsOemCodePage(name)) << name;
}

TEST(CodePages, Utf16DropsTheMarkAndAnOddByte)
{
    EXPECT_EQ(EncodeUtf16(u"aé"), QByteArray("a\0\xE9\0", 4));
    EXPECT_EQ(DecodeUtf16(QByteArray("\xFF\xFEx\0y", 5)), "x");
}

} // namespace
} // namespace mirabo
