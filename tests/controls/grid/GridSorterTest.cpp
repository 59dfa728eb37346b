#include "controls/grid/GridSorter.h"

#include "tests/support/Testing.h"

#include <QRandomGenerator>
#include <QThread>

namespace mirabo {
namespace {

using enum GridSortOrder;

GridModel ModelOf(GridDataType type, const QStringList& items, GridDataType secondType = GridDataType::Number)
{
    GridModel model;
    model.AddColumn({.Alignment = GridAlignment::LeftCenter, .DataType = type});
    model.AddColumn({.Alignment = GridAlignment::LeftCenter, .DataType = secondType});
    for (const QString& item : items) {
        const int row = model.AddItem(item, 16);
        model.CellAt(row, 0).Flags.SetFlag(FlagChecked, item == "on");
    }
    return model;
}

QString Texts(const GridModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.ItemCount(); ++row)
        texts.append(model.CellAt(row, 0).Text + model.CellAt(row, 1).Text);
    return texts.join(u',');
}

TEST(GridSorter, EachTypeSortsAscendingFirstAndThenDescending)
{
    const std::tuple<GridDataType, QString, QString, QString> cases[] = {
        {GridDataType::Text, "b,10,B,9", "10,9,B,b", "b,B,9,10"},
        {GridDataType::Number, "10 KB,x,9,-1", "-1,x,9,10 KB", "10 KB,9,x,-1"},
        {GridDataType::Date, "2001-01-01,never,1984-05-06", "never,1984-05-06,2001-01-01",
         "2001-01-01,1984-05-06,never"},
        {GridDataType::CheckBox, "off,on,off", "on,off,off", "off,off,on"}};
    for (const auto& [type, items, ascending, descending] : cases) {
        GridModel model = ModelOf(type, items.split(u','));
        model.Row = 0;
        GridSorter(model).Sort(0, Toggle);
        EXPECT_EQ(Texts(model), ascending);
        EXPECT_EQ(model.RowNumber(model.Row), 0) << "the current item stays current";
        GridSorter(model).Sort(NoIndex, Toggle);
        EXPECT_EQ(Texts(model), descending);
    }
}

TEST(GridSorter, SecondColumnOrdersEveryRunOfEqualTexts)
{
    GridModel model = ModelOf(GridDataType::Text, {"c\t1", "a\t2", "b\t5", "c\t30", "a\t10", "c\t4"});
    GridSorter(model).Sort(0, Ascending, 1, Descending);
    EXPECT_EQ(Texts(model), "a10,a2,b5,c30,c4,c1");
}

TEST(GridSorter, TheMiddleOfARunIsCountedInDisplayPositions)
{
    // Without a handler, a custom column only brings the middle row of each range to its front. The run of "b"
    // holds the positions 1 and 2, whose middle, 1.5, rounds to 2.
    GridModel model = ModelOf(GridDataType::Text, {"a\t0", "b\t1", "b\t2"}, GridDataType::Custom);
    GridSorter(model).Sort(0, Ascending, 1, Ascending);
    EXPECT_EQ(Texts(model), "a0,b2,b1");
}

TEST(GridSorter, ShortCutForEqualKeysGivesTheOrderOfTheFullSort)
{
    QRandomGenerator random(1);
    QStringList items;
    for (int row = 0; row < 500; ++row)
        items.append(QString::number(random.bounded(6)));
    GridModel byKey = ModelOf(GridDataType::Text, items);
    GridModel byOwner = ModelOf(GridDataType::Custom, items);
    GridSorter(byKey).Sort(0, Ascending);
    GridSorter(byOwner, [](bool ascending, int&, const QString& value1, const QString& value2) {
        EXPECT_FALSE(ascending);
        return value1 < value2;
    }).Sort(0, Ascending);
    EXPECT_EQ(byKey.RowOrder(), byOwner.RowOrder());
}

/// Runs the work on a thread whose stack holds a few thousand frames at most, so that deep recursion crashes it.
template <typename Work>
void OnSmallStack(Work work)
{
    constexpr uint StackBytes = 256 * 1024;
    const std::unique_ptr<QThread> thread(QThread::create(std::move(work)));
    thread->setStackSize(StackBytes);
    thread->start();
    thread->wait();
}

TEST(GridSorter, ManyEqualKeysDoNotOverflowTheStack)
{
    for (const GridDataType type : {GridDataType::Text, GridDataType::CheckBox, GridDataType::Custom}) {
        GridModel model = ModelOf(type, QStringList(20'000, "same"));
        const std::vector<int> before = model.RowOrder();
        bool sorted = false;
        OnSmallStack([&] { sorted = GridSorter(model).Sort(0, Ascending, 1); });
        ASSERT_TRUE(sorted);
        std::vector<int> after = model.RowOrder();
        std::ranges::sort(after);
        EXPECT_EQ(after, before);
    }
}

} // namespace
} // namespace mirabo
