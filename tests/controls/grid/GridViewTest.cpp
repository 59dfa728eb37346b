#include "tests/controls/grid/GridFixture.h"

#include <QScrollBar>

namespace mirabo {
namespace {

using GridDisplay = test::GridFixture;

TEST_F(GridDisplay, TopRowStaysWithinTheRows)
{
    Grid.SetTopRow(3);
    EXPECT_EQ(Grid.Row(), NoIndex);
    Fill(100);
    for (const auto& [wanted, top, current] : {std::tuple{40, 40, 40}, {95, 90, 95}, {100, 90, 99}}) {
        Grid.SetTopRow(wanted);
        EXPECT_EQ(Grid.TopRow(), top);
        EXPECT_EQ(Grid.Row(), current);
    }
    EXPECT_EQ(Grid.RowTop(89), -1);
    EXPECT_EQ(Grid.RowTop(91), 2 * RowPixels);

    while (Grid.ItemCount() > 10)
        Grid.RemoveItem(0);
    EXPECT_EQ(Grid.TopRow(), 0);
    EXPECT_TRUE(test::Eventually([&] { return !Grid.verticalScrollBar()->isVisible(); }));
}

TEST_F(GridDisplay, WheelMovesOneRowOrOneColumnWhereThereIsABar)
{
    Log.Watch(Grid, &RowGrid::Scroll, "Scroll");
    Fill(10);
    WheelDown();
    WheelDown(Qt::ControlModifier);
    EXPECT_EQ(Log.Take(), "");

    Grid.SetColWidth(1, 250);
    WheelDown();
    WheelDown(Qt::ControlModifier);
    EXPECT_EQ(Log.Take(), "Scroll Scroll");
    EXPECT_EQ(Grid.TopRow(), 1);
    EXPECT_EQ(Grid.ColLeft(0), -1);

    Grid.SetColWidth(1, 100);
    EXPECT_EQ(Grid.ColLeft(1), 0) << "the bar stays until the user has scrolled back";
    Key(Qt::Key_Home);
    EXPECT_TRUE(test::Eventually([&] { return Grid.horizontalScrollBar()->maximum() == 0; }));
}

TEST_F(GridDisplay, PaintsColoursInOrderOfPrecedence)
{
    Grid.SetBackColor(Rgb(255, 255, 255));
    Grid.SetBackColorSel(Rgb(0, 0, 255));
    Grid.SetImageList(Images());
    Grid.SetColType(1, GridDataType::ProgressBar);
    Fill(3);
    Grid.FormatCells(0, 1, 0, 0, GridCellFormat::BackColor, Rgb(0, 255, 0));
    Grid.SetItemImage(2, "RED");
    Grid.SetCellProgressValue(2, 1, 50);
    Click(At(1));

    const std::pair<QPoint, QString> pixels[] = {
        {At(0, 95), "#00ff00"},  {At(1, 95), "#0000ff"},  {At(1, 10), "#ffffff"},          {At(1, 199), "#ffff00"},
        {At(2, 10), "#ff0000"},  {At(2, 148), "#ff8080"}, {At(2, 149), "#ffffff"},         {At(2, 100), "#c0c0c0"},
        {At(2, 250), "#808080"}, {At(5), "#808080"},      {{95, 3 * RowPixels}, "#c0c0c0"}};
    for (const auto& [point, color] : pixels)
        EXPECT_EQ(Pixel(point), color) << point.x() << ',' << point.y();

    Grid.SetAlphaBlendSelection(true);
    Grid.clearFocus();
    EXPECT_EQ(Pixel(At(1, 199)), "#8787ff");
}

TEST_F(GridDisplay, BlendedSelectionStaysReadableWhileDisabled)
{
    QPalette colors;
    colors.setColor(QPalette::Text, Qt::black);
    colors.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
    Grid.setPalette(colors);
    Grid.SetBackColor(Rgb(255, 255, 255));
    Grid.SetBackColorSel(Rgb(0, 0, 255));
    Grid.SetForeColorSel(SystemColor::WindowText);
    Grid.SetAlphaBlendSelection(true);
    Grid.AddItem("██");
    Grid.AddItem("██");
    Grid.SetItemSelected(1, true);
    Grid.SetEnabled(false);

    EXPECT_EQ(Pixel(At(0, 10)), QColor(Qt::gray).name());
    EXPECT_EQ(Pixel(At(1, 10)), "#000000");
    EXPECT_EQ(Pixel(At(1, 95)), "#d2d2ff");
}

TEST_F(GridDisplay, HeaderShowsTheMouseAndTheSortOrder)
{
    Grid.SetThemeStyle(GridThemeStyle::Gradient);
    Grid.SetColumnSort(true);
    Fill(2);
    const QImage normal = Grid.grab().toImage();
    test::MoveMouse(Grid.viewport(), At(-1));
    EXPECT_EQ(Pixel({70, 1}), "#fffdd7");
    test::LeaveWithMouse(Grid.viewport());
    EXPECT_EQ(Grid.grab().toImage(), normal);

    const QString arrow = Grid.palette().color(QPalette::Dark).name();
    for (const auto& [baseY, tipY] : {std::pair{10, 6}, {6, 10}}) {
        Click(At(-1));
        EXPECT_EQ(Pixel({88, baseY}), arrow);
        EXPECT_NE(Pixel({88, tipY}), arrow);
    }
}

TEST_F(GridDisplay, KeepsItsPictureWhileRedrawOrScrollTrackIsOff)
{
    const auto picture = [&] { return Grid.viewport()->grab().toImage(); };
    Fill(30);
    ASSERT_TRUE(test::Eventually([&] { return Grid.verticalScrollBar()->isVisible(); }));
    const QImage first = picture();
    Grid.SetRedraw(false);
    Grid.SetCellText(0, 0, "changed");
    EXPECT_EQ(picture(), first);
    Grid.SetRedraw(true);
    EXPECT_NE(picture(), first);

    Grid.SetScrollTrack(false);
    const QImage second = picture();
    Grid.verticalScrollBar()->setSliderDown(true);
    Grid.verticalScrollBar()->setSliderPosition(5);
    EXPECT_EQ(Grid.TopRow(), 5);
    EXPECT_EQ(picture(), second);
    Grid.verticalScrollBar()->setSliderDown(false);
    EXPECT_NE(picture(), second);
}

TEST_F(GridDisplay, WrappedRowsGrowWithinTheirLimitsAndCollapseOnAClick)
{
    Grid.SetImageList(Images());
    Grid.SetExpandRowImage("BLUE");
    Grid.SetColWordWrap(1, true);
    Grid.SetAutoSizeRow(true);
    Grid.SetRowHeightMax(60);
    Fill(1);
    Grid.SetCellText(0, 1, QString("word ").repeated(30));
    EXPECT_EQ(Grid.RowHeight(0), 60);

    Click({108, RowPixels + 30});
    EXPECT_EQ(Grid.RowHeight(0), RowPixels);
    Click(At(0, 108));
    EXPECT_EQ(Grid.RowHeight(0), 60);
    Grid.SetCellText(0, 1, "short");
    EXPECT_EQ(Grid.RowHeight(0), RowPixels);
}

} // namespace
} // namespace mirabo
