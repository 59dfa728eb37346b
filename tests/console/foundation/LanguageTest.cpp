#include "console/foundation/Language.h"

#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Testing.h"

#include <QRegularExpression>

namespace mirabo::test {
namespace {

QList<int> NumbersIn(const QString& file, const QString& pattern)
{
    QList<int> numbers;
    const QRegularExpression expression(pattern, QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : expression.globalMatch(QString::fromUtf8(ReadFile(SourcePath(file)))))
        numbers.append(match.captured(1).toInt());
    std::ranges::sort(numbers);
    return numbers;
}

QString TextIn(const QString& language, int id)
{
    EXPECT_TRUE(LoadLanguageDll(language + ".dll", BuildPath("languages")));
    return GetLangString(static_cast<TextId>(id));
}

TEST(Language, BothLanguagesHoldEveryTextAndAgreeOnItsValue)
{
    constexpr qsizetype CutAt = 255;
    const QList<int> ids = NumbersIn("console/foundation/TextId.h", R"(= (\d+),)");
    ASSERT_FALSE(ids.isEmpty());
    EXPECT_EQ(NumbersIn("languages/English.txt", R"(^(\d+) )"), ids);
    EXPECT_EQ(NumbersIn("languages/Italiano.txt", R"(^(\d+) )"), ids);

    for (const int id : ids) {
        SCOPED_TRACE(id);
        const QString english = TextIn("English", id);
        const QString italian = TextIn("Italiano", id);
        EXPECT_FALSE(english.isEmpty() || italian.isEmpty());
        EXPECT_LT(std::max(english.size(), italian.size()), CutAt);
        EXPECT_EQ(english.count("%1"), italian.count("%1"));
        EXPECT_EQ(english.startsWith(' '), italian.startsWith(' '));
        EXPECT_EQ(english.endsWith(' '), italian.endsWith(' '));
    }
}

TEST(Language, ItalianWinsAndAFileThatIsNoLibraryFails)
{
    const QString folder = ScratchPath();
    EXPECT_EQ(FindLanguageDll(folder), "");
    EXPECT_FALSE(LoadLanguageDll("", folder));

    WriteFile(folder + "/English.dll", "not a library");
    EXPECT_EQ(FindLanguageDll(folder), "English.dll");
    EXPECT_FALSE(LoadLanguageDll("English.dll", folder));

    WriteFile(folder + "/Italiano.dll", ReadFile(BuildPath("languages/Italiano.dll")));
    ASSERT_TRUE(LoadLanguageDll(FindLanguageDll(folder), folder));
    EXPECT_EQ(GetLangString(TextId::ResultUnknown, "7"), "Si è verificato un errore sconosciuto (codice 7).");
}

TEST(Language, AMissingTextIsReportedByNumber)
{
    ScriptedPrompts prompts;
    prompts.Expect(GetLangString(TextId::MissingText) + "999");
    EXPECT_EQ(GetLangString(static_cast<TextId>(999)), "");
}

} // namespace
} // namespace mirabo::test
