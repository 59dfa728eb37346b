#include "platform/NumberedError.h"
#include "tests/controls/grid/GridFixture.h"

namespace mirabo {
namespace {

using GridItems = test::GridFixture;

std::uint32_t ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const NumberedError& error) {
        return error.Number();
    }
    return 0;
}

TEST_F(GridItems, RowsAreAddressedAsTheyAreShown)
{
    Grid.AddItem("c\t3\tdropped");
    Grid.AddItem("a");
    EXPECT_EQ(Grid.AddItem("b\t2", 1, true), 1);
    EXPECT_EQ(Texts(1), "3,2,");
    Grid.SetItemData(0, 42);
    Grid.SetItemSelected(0, true);

    Grid.Sort(0);
    EXPECT_EQ(Grid.SelectedItems(), (QList{2, 0}));
    Grid.RemoveItem(0);
    EXPECT_EQ(Texts(), "b,c");
    EXPECT_TRUE(Grid.IsItemChecked(0));
    EXPECT_EQ(Grid.ItemData(1), 42);
}

TEST_F(GridItems, ARemovedRowLeavesNothingBehind)
{
    Grid.SetMultiSelect(true);
    Fill(3);
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Grid.SelectedCount(), 3);
    Grid.SetItemChecked(2, true);
    Grid.SetItemData(2, 7);
    Grid.RemoveItem(2);
    Grid.AddItem("new");
    EXPECT_EQ(Grid.SelectedCount(), 2);
    EXPECT_EQ(Grid.CheckedCount(), 0);
    EXPECT_EQ(Grid.ItemData(2), 0);
}

TEST_F(GridItems, RemovingKeepsARowCurrentAndSelected)
{
    Fill(4);
    Click(At(3));
    Grid.RemoveItem(3);
    EXPECT_EQ(Grid.SelectedRows(), QList{2});
    EXPECT_EQ(Grid.Row(), 2);
    Grid.RemoveItem(0);
    EXPECT_EQ(Grid.Row(), 1);
    Grid.RemoveItem(0);
    Grid.RemoveItem(0);
    EXPECT_EQ(Grid.Row(), NoIndex);
}

TEST_F(GridItems, ColumnsOrderAndCellsStayInStep)
{
    Fill(1);
    EXPECT_EQ(Grid.AddColumn("Date", 50, GridAlignment::LeftCenter, GridDataType::Date, {}, {}, {}, false, 1), 1);
    EXPECT_EQ(Grid.ColInputFilter(2), "1234567890./-");
    EXPECT_EQ(Grid.CellText(0, 2), "0");
    Grid.SetColPosition(0, 2);
    EXPECT_EQ((QList{Grid.ColPosition(0), Grid.ColPosition(1), Grid.ColPosition(2)}), (QList{2, 0, 1}));

    Grid.SetFormatString("^A|>B|<C|D");
    EXPECT_EQ(Grid.Cols(), 3);
    EXPECT_EQ(Grid.ColHeading(2), "A");
    EXPECT_EQ(Grid.ColAlignment(0), GridAlignment::RightCenter);
    EXPECT_EQ(Grid.ColWidth(3), 1000);
    EXPECT_EQ(Grid.CellText(0, 3), "");

    Grid.SetCol(3);
    Grid.Sort(3);
    Grid.SetCols(0);
    Grid.grab();
    EXPECT_EQ(Texts(), "row 0");
    EXPECT_EQ(Grid.Col(), NoIndex);
}

TEST_F(GridItems, BadArgumentsAreErrorsThatChangeNothing)
{
    Fill(2);
    const std::function<void()> outOfRange[] = {[&] { Grid.CellText(2, 0); },
                                                [&] { Grid.SetCellText(0, 2, "x"); },
                                                [&] { Grid.RemoveItem(-1); },
                                                [&] { Grid.SetRow(2); },
                                                [&] { Grid.RowTop(2); },
                                                [&] { Grid.SetColPosition(0, 2); },
                                                [&] { Grid.SetCols(-1); },
                                                [&] { Grid.Sort(); },
                                                [&] { Grid.Sort(0, GridSortOrder::Descending, 5); },
                                                [&] { Grid.FindItem("x", 2); },
                                                [&] { Grid.FormatCells(0, 2, 0, 0, GridCellFormat::FontBold, true); }};
    for (const auto& action : outOfRange)
        EXPECT_EQ(ErrorOf(action), 9u) << &action - outOfRange;
    EXPECT_EQ(ErrorOf([&] { Grid.FormatCells(0, 1, 0, 0, GridCellFormat::BackColor, "red"); }), 13u);
    EXPECT_EQ(Texts(), "row 0,row 1");
    EXPECT_FALSE(Grid.CellFontBold(0, 0));
}

TEST_F(GridItems, FindsByEachMode)
{
    using enum GridSearchMode;
    for (const char* name : {"xAB", "ABC", "a.7", "Zed"})
        Grid.AddItem(name);
    const std::tuple<QString, GridSearchMode, bool, int> cases[] = {
        {"ab", Equal, false, -1},        {"abc", Equal, false, 1},    {"", GreaterOrEqual, false, -1},
        {"ab", Like, false, 1},          {"ab", Like, true, -1},      {"?.#", Like, false, 2},
        {"*d", Like, false, 3},          {"[!a-x]", Like, false, 3},  {"[", Like, false, -1},
        {"y", GreaterOrEqual, false, 3}, {"za", TypeAhead, false, 3}, {"b", TypeAhead, false, -1}};
    for (const auto& [text, mode, matchCase, row] : cases)
        EXPECT_EQ(Grid.FindItem(text, NoIndex, mode, matchCase), row) << text.toStdString();
}

TEST_F(GridItems, ImagesReadBackAsTheyWereNamed)
{
    Grid.SetImageList(Images());
    Fill(1);
    for (const auto& [given, read] : {std::pair<GridImage, GridImage>{"BLUE", "BLUE"}, {2, 2}, {"PINK", 0}}) {
        Grid.SetCellImage(0, 1, given);
        EXPECT_EQ(Grid.CellImage(0, 1), read);
    }
}

TEST_F(GridItems, SavedPropertiesComeBack)
{
    Grid.SetCheckBoxes(true);
    Grid.SetEditTrigger(GridEditTrigger::F2 | GridEditTrigger::AnyKey);
    Grid.SetFormatString("<One|>Two");
    QVariantMap bag = Grid.WriteProperties();
    EXPECT_EQ(bag.size(), 48);
    EXPECT_EQ(bag["Checkboxes"], true);
    EXPECT_EQ(bag["EditTrigger"], 36);

    RowGrid copy;
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.WriteProperties(), bag);
    EXPECT_EQ(copy.ColHeading(1), "Two");

    copy.ReadProperties({{"ThemeColor", 2}, {"GridColor", 5}, {"ColumnHeaders", false}});
    copy.AddItem("a\tb");
    EXPECT_FALSE(copy.CheckBoxes());
    EXPECT_EQ(copy.GridColor(), 0xEBEBEBu);
    EXPECT_EQ(copy.RowTop(0), 0);
    EXPECT_EQ(copy.CellText(0, 0), "a\tb");
}

TEST(CellStyleTable, SharesEqualLooksAndReusesFreeEntries)
{
    CellStyleTable table;
    const CellStyleTable::Index plain = table.Acquire({1, 2, 0, "Sans"});
    EXPECT_EQ(table.Acquire({1, 2, 0, "Sans"}), plain);
    const CellStyleTable::Index other = table.Acquire({1, 2, 0, "sans"});
    EXPECT_NE(other, plain);
    table.Release(plain);
    table.Release(other);
    EXPECT_EQ(table.RefCount(plain), 1);
    EXPECT_EQ(table.Acquire({3, 4, 0, "Serif"}), other);
}

} // namespace
} // namespace mirabo
