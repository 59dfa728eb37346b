#include "console/foundation/Texts.h"

#include "tests/support/Testing.h"

#include <QLocale>

namespace mirabo::test {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(Texts, FormatNumbers)
{
    const std::pair<QString, const char*> cases[] = {
        {FormatHexPadded(255, 4), "00FF"},        {FormatHexPadded(65536, 4), "FFFF"},
        {FormatFileSize(1023), "1023 B"},         {FormatFileSize(1024), "1.00 KB"},
        {FormatFileSize(1536 * 1024), "1.50 MB"}, {FormatFileSize(3LL << 30), "3.00 GB"},
        {FormatTapeTime(83456), "01m23s.456"},    {FormatTapeTime(59999.6), "01m00s.000"},
        {FormatTapeTime(6e6), "100m00s.000"},     {FormatTapeTime(-5), "00m00s.000"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Texts, OnlyWhatTheUserReadsFollowsTheLocale)
{
    QLocale::setDefault(QLocale::French);
    EXPECT_EQ(FormatFileSize(1536), "1,50 KB");
    EXPECT_EQ(FormatNumberInvariant((200 - 90) / 100.0), "1.1");
    QLocale::setDefault(QLocale::c());
}

TEST(Texts, CompareVersionsFieldByField)
{
    // A field counts by its last four characters, and versions with different numbers of fields are never lower.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.10", "1.2.9", true},        {"1.2.9", "1.2.10", false}, {"1.2.9", "1.2.9", false},
        {"01.2", "1.2", false},           {"1.1000", "1.999", true},  {"1.0.12347", "1.0.2346", true},
        {"1.0.12345", "1.0.2346", false}, {"2.0", "1.2.0", false},    {"1.2.0", "1.2", false},
    };
    for (const auto& [offered, running, lower] : cases)
        EXPECT_EQ(IsVersionLower(offered, running), lower) << offered << " against " << running;
}

TEST(Texts, SplitCommandLineHonoursQuotes)
{
    EXPECT_THAT(SplitCommandLine(R"( "a b"c  d)"), Optional(ElementsAre("", "a bc", "", "d")));
    EXPECT_THAT(SplitCommandLine(R"("a b" c)", true), Optional(ElementsAre(R"("a b")", "c")));
    for (const char* open : {R"(a "b c)", R"(")", R"("a" "b" c")"}) {
        EXPECT_EQ(SplitCommandLine(open), std::nullopt) << open;
        EXPECT_EQ(SplitCommandLine(open, true), std::nullopt) << open;
    }
}

TEST(Texts, RecogniseTapesInAnyCase)
{
    EXPECT_TRUE(IsTapeFile("a.p00") && IsTapeFile("a.HTap") && IsRawTapeFile("a.Dmp"));
    EXPECT_FALSE(IsTapeFile("a.P01") || IsTapeFile("tap") || IsRawTapeFile("a.PRG"));
}

} // namespace
} // namespace mirabo::test
