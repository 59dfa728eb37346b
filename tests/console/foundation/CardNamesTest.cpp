#include "console/foundation/CardNames.h"

#include "tests/support/Testing.h"

namespace mirabo {
namespace {

TEST(CardNames, TheCardStoresPlainNamesInItsCodePageUpToItsLength)
{
    const QString longest = QString(59, 'x') + ".tap";
    const std::pair<QString, CardNameFault> cases[] = {
        {"Città è ½.tap", CardNameFault::None},
        {"Citte\u0300.tap", CardNameFault::None},
        {longest, CardNameFault::None},
        {QString(58, 'x') + "e\u0300.tap", CardNameFault::None},
        {'y' + longest, CardNameFault::Length},
        {"", CardNameFault::Character},
        {".", CardNameFault::Character},
        {"..", CardNameFault::Character},
        {"...", CardNameFault::Character},
        {"trail.tap.", CardNameFault::Character},
        {"trail.tap ", CardNameFault::Character},
        {"   ", CardNameFault::Character},
        {" lead. in.tap", CardNameFault::None},
        {"Łódź.tap", CardNameFault::Character},
        {"a\r\nb.tap", CardNameFault::Character},
        {"a\tb", CardNameFault::Character},
        {"a\x7F"
         "b",
         CardNameFault::Character},
        {QString("a") + QChar::Null + "b", CardNameFault::Character},
        {'|' + longest, CardNameFault::Character},
    };
    for (const auto& [name, fault] : cases)
        EXPECT_EQ(FindCardNameFault(name), fault) << name.toStdString();
    for (const QChar refused : QStringView(uR"(\/:*?"<>|)"))
        EXPECT_EQ(FindCardNameFault(QString("a%1b.tap").arg(refused)), CardNameFault::Character) << refused.toLatin1();

    // What the card and the catalog are given, as the card's listings spell it.
    EXPECT_EQ(CheckCardName("Citte\u0300.tap").Spelling, "Cittè.tap");

    // Another computer may have written them.
    EXPECT_TRUE(CanBeOnSdCard("Łódź " + QString(70, 'x')));
    EXPECT_FALSE(CanBeOnSdCard("GAMES\\ARCADE"));
}

} // namespace
} // namespace mirabo
