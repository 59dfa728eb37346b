#include "tests/controls/grid/GridFixture.h"

#include <QMimeData>
#include <QRandomGenerator>

namespace mirabo {
namespace {

using GridInput = test::GridFixture;

constexpr Qt::KeyboardModifiers Plain;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

TEST_F(GridInput, KeysMoveAndSelect)
{
    Grid.SetMultiSelect(true);
    Fill(30);
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, int, int, int> steps[] = {
        // key, modifiers, then the current row, the number of selected rows and the top row
        {Qt::Key_Down, Plain, 0, 1, 0},       {Qt::Key_Up, Plain, 0, 1, 0},       {Qt::Key_Down, Shift, 1, 2, 0},
        {Qt::Key_PageDown, Plain, 10, 1, 10}, {Qt::Key_Up, Plain, 9, 1, 9},       {Qt::Key_End, Shift, 29, 21, 20},
        {Qt::Key_Right, Plain, 29, 21, 20},   {Qt::Key_PageUp, Plain, 20, 1, 20}, {Qt::Key_Home, Shift, 0, 21, 0},
        {Qt::Key_End, Ctrl, 29, 1, 20},       {Qt::Key_A, Ctrl, 29, 30, 20}};
    for (const auto& [key, modifiers, row, selected, top] : steps) {
        Key(key, modifiers);
        EXPECT_EQ(std::tuple(Grid.Row(), Grid.SelectedCount(), Grid.TopRow()), std::tie(row, selected, top)) << key;
    }
}

TEST_F(GridInput, UnusedKeysReachTheOwnerAndTheWindow)
{
    Fill(3);
    Log.Watch(Grid, &RowGrid::KeyDown, "KeyDown");
    Log.Watch(Grid, &RowGrid::KeyPress, "KeyPress");
    Log.Watch(Grid, &RowGrid::ItemChecked, "ItemChecked");
    On(&RowGrid::KeyDown, [](int& key) { key = key == Qt::Key_F5 ? 0 : key; });
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_F5, Qt::Key_X})
        Key(key);
    EXPECT_EQ(Log.Take(), "KeyDown KeyDown KeyDown KeyDown KeyDown KeyPress");
    EXPECT_EQ(Window.Keys, (QList<int>{Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_X}));

    Grid.SetCheckBoxes(true);
    Key(Qt::Key_Space);
    EXPECT_EQ(Log.Take(), "ItemChecked KeyPress");
    EXPECT_TRUE(Grid.IsItemChecked(0));
}

TEST_F(GridInput, TypingFindsARowAndStartsAfreshAfterAPause)
{
    using namespace std::chrono_literals;
    for (const char* name : {"Arcade", "Boulder", "Bruce", "Rockfall"})
        Grid.AddItem(name);
    std::chrono::steady_clock::time_point now;
    Grid.SetTypeAheadClock([&] { return now; });

    // How long before each letter the one before it came, and the row that the letters typed so far lead to.
    const std::tuple<std::chrono::milliseconds, char, int> steps[] = {
        {0ms, 'b', 1}, {999ms, 'r', 2}, {1000ms, 'a', 0}, {5ms, 'r', 0}, {2000ms, 'r', 3}};
    for (const auto& [pause, letter, row] : steps) {
        now += pause;
        Type(QString(letter));
        EXPECT_EQ(Grid.Row(), row) << letter << " after " << pause.count() << " ms";
    }
}

TEST_F(GridInput, ClicksSelectAndRaiseTheirEventsInOrder)
{
    Fill(8);
    Log.Watch(Grid, &RowGrid::RowColChanged, "RowColChanged");
    Log.Watch(Grid, &RowGrid::SelectionChanged, "SelectionChanged");
    Log.Watch(Grid, &RowGrid::MouseDown, "MouseDown");
    Log.Watch(Grid, &RowGrid::MouseUp, "MouseUp");
    Log.Watch(Grid, &RowGrid::Click, "Click");
    Click(At(2));
    EXPECT_EQ(Log.Take(), "RowColChanged SelectionChanged MouseDown MouseUp Click");
    Click(At(2));
    EXPECT_EQ(Log.Take(), "MouseDown MouseUp Click");
    Click(At(2), Ctrl);
    EXPECT_EQ(Grid.SelectedCount(), 0);
    Drag(At(2), At(5));
    EXPECT_EQ(Grid.SelectedRows(), QList{5});

    Grid.SetMultiSelect(true);
    Click(At(3), Shift);
    Click(At(0), Ctrl);
    EXPECT_EQ(Grid.SelectedRows(), (QList{0, 3, 4, 5}));
    Drag(At(2), At(4));
    EXPECT_EQ(Grid.SelectedRows(), (QList{2, 3, 4}));
    Log.Take();
    Click(At(7), Plain, Qt::RightButton);
    EXPECT_EQ(Log.Take(), "RowColChanged SelectionChanged MouseDown MouseUp");
    EXPECT_EQ(Grid.SelectedRows(), QList{7});
}

TEST_F(GridInput, CheckBoxesAndCellImagesAnswerClicksOnThemOnly)
{
    Grid.SetCheckBoxes(true);
    Grid.SetEditable(true);
    Grid.SetImageList(Images());
    Grid.SetColType(1, GridDataType::CheckBox);
    Fill(2);
    Grid.SetCellImage(1, 0, "RED");
    Log.Watch(Grid, &RowGrid::CellImageClick, "CellImageClick");

    Click(At(1, 15));
    EXPECT_TRUE(Grid.IsItemChecked(1));
    EXPECT_EQ(Grid.Row(), NoIndex);
    for (const int x : {25, 60, 150, 190})
        Click(At(1, x));
    EXPECT_EQ(Log.Take(), "CellImageClick");
    EXPECT_TRUE(Grid.CellChecked(1, 1));
}

TEST_F(GridInput, HeadersReportSortMoveAndResize)
{
    for (const char* item : {"b\t1", "a\t2", "b\t0"})
        Grid.AddItem(item);
    Log.Watch(Grid, &RowGrid::ColumnClick, "ColumnClick");
    Log.Watch(Grid, &RowGrid::SortComplete, "SortComplete");
    Log.Watch(Grid, &RowGrid::ColumnSizeChanged, "ColumnSizeChanged");
    Click(At(-1));
    Drag(At(-1), At(-1, 150));
    EXPECT_EQ(Log.Take(), "ColumnClick");

    Grid.SetColumnSort(true);
    Click(At(-1));
    Click(At(-1, 150), Ctrl);
    EXPECT_EQ(Texts(1), "2,0,1");
    Click(At(-1));
    EXPECT_EQ(Texts(1), "0,1,2");
    EXPECT_EQ(Log.Take(), "SortComplete SortComplete SortComplete");

    Grid.SetAllowUserResizing(GridResizing::Columns);
    test::MoveMouse(Grid.viewport(), At(-1, 203));
    EXPECT_EQ(Grid.viewport()->cursor().shape(), Qt::SizeHorCursor);
    Drag(At(-1, 203), At(-1, 160));
    Drag(At(-1, 160), At(-1, 101));
    EXPECT_EQ(Grid.ColWidth(1), 60);
    EXPECT_EQ(Log.Take(), "ColumnSizeChanged");

    Grid.SetColumnDrag(true);
    Drag(At(-1), At(-1, 130));
    EXPECT_EQ(Texts(0), "0,1,2");
}

TEST_F(GridInput, DraggingPastTheBottomScrollsAndSelectsFromThePressedRow)
{
    Grid.SetMultiSelect(true);
    Fill(15);
    Press(At(7));
    DragTo(At(12));
    ASSERT_TRUE(test::Eventually([&] { return Grid.TopRow() == 5; }));
    Release(At(12));
    EXPECT_EQ(Grid.SelectedRows(), (QList{7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F(GridInput, LockingForADragOutEndsTheSelectionWithoutARelease)
{
    Fill(30);
    Press(At(3));
    DragTo(At(12));
    Grid.SetLocked(true);
    Click(At(1));
    Grid.SetLocked(false);
    DragTo(At(5));
    EXPECT_EQ(Grid.SelectedRows(), QList{3});
    EXPECT_EQ(Grid.TopRow(), 0);
}

TEST_F(GridInput, DroppedFilesArriveWholeAndAreNeverMoved)
{
    const QStringList files{"/tapes/" + QString(600, u'x') + ".tap", "/tapes/Città #1 100% 日本.tap"};
    QMimeData content;
    content.setUrls({QUrl::fromLocalFile(files[0]), QUrl("ftp://localhost/a.tap"), QUrl::fromLocalFile(files[1])});
    const auto drop = [&] {
        QDragEnterEvent enter(At(0), Qt::MoveAction | Qt::CopyAction, &content, Qt::LeftButton, Shift);
        QDropEvent event(At(0), Qt::MoveAction | Qt::CopyAction, &content, Qt::LeftButton, Shift);
        QApplication::sendEvent(Grid.viewport(), &enter);
        QApplication::sendEvent(Grid.viewport(), &event);
        return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
    };
    QStringList dropped;
    On(&RowGrid::FilesDropped, [&](const QStringList& names) { dropped += names; });

    EXPECT_EQ(drop(), Qt::IgnoreAction);
    Grid.EnableDragDrop();
    EXPECT_EQ(drop(), Qt::CopyAction);
    ASSERT_TRUE(test::Eventually([&] { return !dropped.isEmpty(); }));
    EXPECT_EQ(dropped, files);
}

TEST_F(GridInput, SurvivesHandlersThatChangeItInsideAnyEvent)
{
    QRandomGenerator random(1);
    const auto pick = [&](const auto& choices) {
        return choices[random.bounded(static_cast<int>(std::size(choices)))];
    };
    const std::function<void()> changes[] = {
        [&] { Grid.Clear(); },
        [&] { Grid.Clear(), Fill(random.bounded(25)); },
        [&] { Grid.ItemCount() > 0 ? Grid.RemoveItem(0) : Fill(25); },
        [&] { Grid.SetFormatString({}), Grid.AddColumn("Only", 100), Fill(20); },
        [&] { Grid.AddColumn("More", 100, GridAlignment::CenterCenter, GridDataType(random.bounded(6))); },
        [&] { Grid.Sort(Grid.Cols()); },
        [&] { Grid.SetMultiSelect(!Grid.MultiSelect()); },
        [&] { Grid.SetColumnDrag(!Grid.ColumnDrag()); },
        [&] { QApplication::processEvents(); }};
    bool changing = false;
    const auto meddle = [&] {
        if (random.bounded(6) == 0 && !std::exchange(changing, true)) {
            pick(changes)();
            changing = false;
        }
    };
    const auto meddleIn = [&](auto... signal) { (On(signal, meddle), ...); };
    meddleIn(&RowGrid::Click, &RowGrid::KeyDown, &RowGrid::KeyPress, &RowGrid::MouseDown, &RowGrid::MouseMove,
             &RowGrid::MouseUp, &RowGrid::ColumnSizeChanged, &RowGrid::CustomSort, &RowGrid::ItemChecked,
             &RowGrid::RowColChanged, &RowGrid::Scroll, &RowGrid::SelectionChanged, &RowGrid::EditKeyPress,
             &RowGrid::RequestEdit, &RowGrid::RequestUpdate, &RowGrid::ItemCountChanged);
    Grid.SetCheckBoxes(true);
    Grid.SetEditable(true);
    Grid.SetColumnSort(true);
    Grid.SetAllowUserResizing(GridResizing::Both);
    Grid.SetEditTrigger(GridEditTrigger::Enter | GridEditTrigger::Click | GridEditTrigger::AnyKey);

    const Qt::Key keys[] = {Qt::Key_Up,  Qt::Key_Down,  Qt::Key_Right,  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                            Qt::Key_End, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_A,        Qt::Key_1};
    const Qt::KeyboardModifiers modifiers[] = {Plain, Plain, Shift, Ctrl};
    const auto point = [&] { return At(random.bounded(-2, 12), random.bounded(1, 32) * 10); };
    const std::function<void()> inputs[] = {
        [&] { Key(pick(keys), pick(modifiers)); }, [&] { Key(pick(keys)); }, [&] { Click(point(), pick(modifiers)); },
        [&] { Drag(point(), point()); },           [&] { Press(point()); },  [&] { DragTo(point()); },
        [&] { WheelDown(pick(modifiers)); }};
    for (int step = 0; step < 5000; ++step) {
        ASSERT_NO_THROW(pick(inputs)()) << step;
        ASSERT_LT(Grid.Row(), Grid.ItemCount()) << step;
        ASSERT_LE(Grid.Col(), Grid.Cols()) << step;
    }
}

} // namespace
} // namespace mirabo
