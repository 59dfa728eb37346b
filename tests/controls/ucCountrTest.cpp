#include "controls/ucCountr.h"

#include "tests/controls/Widgets.h"

namespace mirabo {
namespace {

TEST(TapeCounter, ShowsWhatFitsItsWheels)
{
    const std::tuple<int, int, QString, int> cases[] = {
        {4, 5, "0005", 5}, {4, 9999, "9999", 9999}, {4, 10000, "0000", 0}, {2, 100, "00", 0}, {4, -5, "0000", -5}};
    for (const auto& [wheels, value, digits, readBack] : cases) {
        ucCountr counter;
        counter.SetNumDigits(wheels);
        counter.SetValue(value);
        EXPECT_EQ(counter.Digits(), digits);
        EXPECT_EQ(counter.Value(), readBack);
        EXPECT_EQ(counter.size(), QSize(16 * wheels + 8, 32));
    }
}

TEST(TapeCounter, CountingWrapsAtTheTopAndStopsAtZero)
{
    ucCountr counter;
    counter.SetValue(9996);
    counter.SetIncrement(3);
    for (const auto& [up, digits] : {std::pair{true, "9999"}, {true, "0000"}, {false, "0000"}, {true, "0003"}}) {
        counter.SetAdd(up);
        EXPECT_EQ(counter.Digits(), digits);
    }
    counter.SetClear(false);
    EXPECT_EQ(counter.Digits(), "0000");
    EXPECT_EQ(counter.Value(), 9996);
}

TEST(TapeCounter, PaintsTheUnitsOnTheRightAndCorrectsSavedProperties)
{
    ucCountr counter;
    const QImage zeros = counter.grab().toImage();
    counter.ReadProperties({{"Value", 7}, {"Increment", -2}, {"NumDigits", 9}});
    const QImage seven = counter.grab().toImage();
    EXPECT_EQ(seven.copy(0, 0, 52, 32), zeros.copy(0, 0, 52, 32));
    EXPECT_NE(seven, zeros);
    EXPECT_EQ(counter.WriteProperties(), (QVariantMap{{"Value", 7}, {"Increment", 1}, {"NumDigits", 4}}));
}

} // namespace
} // namespace mirabo
