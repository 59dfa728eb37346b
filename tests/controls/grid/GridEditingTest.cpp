#include "tests/controls/grid/GridFixture.h"

#include <QComboBox>
#include <QLineEdit>

namespace mirabo {
namespace {

class GridEditing : public test::GridFixture
{
protected:
    GridEditing()
    {
        Fill(30);
        Grid.SetEditable(true);
        Click(At(1));
        Log.Watch(Grid, &RowGrid::RequestEdit, "RequestEdit");
        Log.Watch(Grid, &RowGrid::RequestUpdate, "RequestUpdate");
    }

    QLineEdit* TextBox = Grid.findChild<QLineEdit*>("txtEdit");
};

TEST_F(GridEditing, EnterOpensAndCommitsAndEscapeAbandons)
{
    Key(Qt::Key_Return);
    EXPECT_EQ(TextBox->geometry(), QRect(1, 2 * RowPixels + 1, 99, RowPixels - 1));
    Key(Qt::Key_Return);
    EXPECT_EQ(Log.Take(), "RequestEdit");
    EXPECT_FALSE(Grid.CellChanged(1, 0));

    Key(Qt::Key_Return);
    Type("lost");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Grid.CellText(1, 0), "row 1");
    EXPECT_FALSE(TextBox->isVisible());

    Key(Qt::Key_Return);
    Type("a b");
    Key(Qt::Key_Down);
    EXPECT_EQ(Grid.CellText(1, 0), "a b");
    EXPECT_TRUE(Grid.CellChanged(1, 0));
    EXPECT_EQ(Grid.Row(), 2);
    EXPECT_TRUE(Grid.hasFocus());
    EXPECT_THAT(Window.Keys, testing::IsEmpty());
}

TEST_F(GridEditing, EachTriggerOpensOnlyWhenItIsSet)
{
    const std::pair<GridEditTrigger, std::function<void()>> triggers[] = {
        {GridEditTrigger::F2, [&] { Key(Qt::Key_F2); }},
        {GridEditTrigger::AnyKey, [&] { Type("x"); }},
        {GridEditTrigger::Click, [&] { Click(At(1)); }},
        {GridEditTrigger::DblClick, [&] { QTest::mouseDClick(Grid.viewport(), Qt::LeftButton, {}, At(1)); }}};
    for (const auto& [trigger, act] : triggers) {
        Grid.SetEditTrigger(GridEditTrigger::Enter);
        act();
        EXPECT_FALSE(Grid.Editing());
        Grid.SetEditTrigger(GridEditTrigger::Enter | trigger);
        act();
        EXPECT_EQ(TextBox->selectedText(), "row 1");
        EXPECT_TRUE(Grid.Editing());
        Key(Qt::Key_Escape);
    }
}

TEST_F(GridEditing, TypingPassesTheFilterAndTheOwner)
{
    On(&RowGrid::EditKeyPress, [](int, QChar& character) { character = character == u',' ? QChar(u'.') : character; });
    Grid.SetColInputFilter(0, ">");
    Grid.EditCell(0, 0);
    Type("Tape");
    Grid.EditCell(0, 1);
    Type("-1a,55");
    Key(Qt::Key_Backspace);
    WheelDown();
    EXPECT_EQ(Grid.CellText(0, 0), "TAPE");
    EXPECT_EQ(Grid.CellText(0, 1), "-1.5");
}

TEST_F(GridEditing, ARefusedValueHoldsEverythingUp)
{
    On(&RowGrid::RequestUpdate, [](int, int, QString& value, bool& cancel) {
        cancel = value == "bad";
        value += '!';
    });
    Grid.EditCell(1, 0);
    Type("bad");
    Grid.Sort(0, GridSortOrder::Descending);
    Grid.EditCell(2, 0);
    Key(Qt::Key_Down);
    Click(At(5));
    EXPECT_EQ(Grid.Row(), 1);
    EXPECT_EQ(TextBox->text(), "bad");

    TextBox->setText("good");
    Click(At(5));
    EXPECT_EQ(Grid.CellText(1, 0), "good!");
    EXPECT_EQ(Grid.Row(), 5);
}

TEST_F(GridEditing, BoundControlIsLentToTheCellAndGivenBack)
{
    QWidget shelf(&Window);
    QLineEdit control("mine", &shelf);
    control.resize(40, 30);
    Grid.move(7, 9);
    Grid.BindControl(1, &control, GridMove::Left | GridMove::Top | GridMove::Width);
    On(&RowGrid::RequestUpdate, [&](int, int, QString& value) { value = control.text(); });

    Grid.EditCell(0, 1);
    EXPECT_EQ(control.geometry(), QRect(7 + 101, 9 + RowPixels + 1, 99, 30));
    Key(Qt::Key_Escape);
    EXPECT_TRUE(control.isHidden());
    EXPECT_EQ(control.parent(), &shelf);
    EXPECT_EQ(Grid.CellText(0, 1), "0");

    test::LeaveWithMouse(Grid.viewport());
    Grid.EditCell(0, 1);
    control.clearFocus();
    ASSERT_TRUE(test::Eventually([&] { return !Grid.Editing(); }));
    EXPECT_EQ(Grid.CellText(0, 1), "mine");
    EXPECT_TRUE(control.isHidden());
}

TEST_F(GridEditing, BoundComboBoxOpensItsListAndMayBeDestroyedMidEdit)
{
    auto* comboBox = new QComboBox(&Window);
    comboBox->addItems({"PAL", "NTSC"});
    Grid.BindControl(0, comboBox);
    Grid.EditCell(0, 0);
    QApplication::processEvents();
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(Grid.Editing());

    delete comboBox;
    Click(At(3));
    EXPECT_FALSE(Grid.Editing());
    EXPECT_EQ(Grid.CellText(0, 0), "row 0");
}

TEST_F(GridEditing, BoundControlMayBeDestroyedByTheHandlerOfItsOwnKey)
{
    auto* control = new QLineEdit(&Window);
    Grid.SetEditTrigger(GridEditTrigger::None);
    Grid.BindControl(0, control);
    Grid.EditCell(0, 0);
    On(&RowGrid::KeyDown, [&] { delete std::exchange(control, nullptr); });
    Key(Qt::Key_Escape);
    EXPECT_EQ(control, nullptr);

    Click(At(1));
    EXPECT_FALSE(Grid.Editing());
    EXPECT_EQ(Grid.CellText(0, 0), "row 0");
}

} // namespace
} // namespace mirabo
