#include "controls/grid/CellFormat.h"
#include "controls/grid/CellValues.h"

#include "tests/support/Testing.h"

#include <QLocale>
#include <QScopeGuard>

namespace mirabo {
namespace {

auto UseLocale(const char* name)
{
    QLocale::setDefault(QLocale(name));
    return qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
}

TEST(CellText, NumbersAreReadFromTheStart)
{
    const std::pair<QString, double> cases[] = {{"", 0},          {"abc", 0},  {"info", 0},  {"  12abc", 12},
                                                {"1 2\t3", 123},  {"1,5", 1},  {"&H10", 16}, {"&o17", 15},
                                                {"-1.5e2", -150}, {"+.5", .5}, {"--3", 0},   {"612.40 KB", 612.4}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ReadNumberPrefix(text), number) << text.toStdString();
}

TEST(CellText, DatesAreReadInTheUsersLocale)
{
    const auto restore = UseLocale("it_IT");
    const std::pair<QString, QString> cases[] = {{"3/2/1984", "1984-02-03 00:00"},
                                                 {"03/02/84", "1984-02-03 00:00"},
                                                 {"03/02/05 14:30", "2005-02-03 14:30"},
                                                 {"1984-02-03T09:05:00", "1984-02-03 09:05"},
                                                 {"9:05", "1899-12-30 09:05"},
                                                 {"31/02/1984", ""},
                                                 {"soon: maybe", ""}};
    for (const auto& [text, moment] : cases)
        EXPECT_EQ(ReadDate(text).toString("yyyy-MM-dd HH:mm"), moment) << text.toStdString();
}

TEST(CellText, FormatsShapeNumbersDatesAndText)
{
    const auto restore = UseLocale("en_GB");
    const QString cases[][3] = {{"1234567.891", "#,##0.00", "1,234,567.89"},
                                {"-0.5", "Fixed", "-0.50"},
                                {"7", "000", "007"},
                                {"0.50", "#.0#", ".5"},
                                {"0.256", "0.0%", "25.6%"},
                                {"12345", "Scientific", "1.23E+04"},
                                {"-3", R"(0;(0);"none")", "(3)"},
                                {"0", "Yes/No", "No"},
                                {"64", R"(0 "KB" \#)", "64 KB #"},
                                {"n/a", "0.00", "n/a"},
                                {"1984-02-03 15:07", "dd mmm yyyy, h:mm AM/PM", "03 Feb 1984, 3:07 PM"},
                                {"1984-02-03", "Short Date", "03/02/1984"},
                                {"Tape", ">", "TAPE"},
                                {"C64", "(@-@@@)", "( -C64)"}};
    for (const auto& [text, format, shown] : cases)
        EXPECT_EQ(FormatCellText(text, format), shown) << format.toStdString();
}

} // namespace
} // namespace mirabo
