#pragma once

#include "controls/grid/RowGrid.h"
#include "tests/controls/Widgets.h"

namespace mirabo::test {

/// A focused grid of two columns, 100 pixels each, with room for the header and exactly ten rows of 24 pixels.
class GridFixture : public testing::Test
{
protected:
    static constexpr int RowPixels = 24;

    struct KeyRecorder : QWidget
    {
        void keyPressEvent(QKeyEvent* event) override { Keys.append(event->key()); }

        QList<int> Keys;
    };

    GridFixture()
    {
        Grid.SetScaleUnits(GridScaleUnits::Pixels);
        Grid.SetRowHeightMin(RowPixels);
        Grid.SetBorderStyle(GridBorderStyle::None);
        Grid.AddColumn("Name", 100);
        Grid.AddColumn("Size", 100, GridAlignment::RightCenter, GridDataType::Number);
        Grid.resize(300, 11 * RowPixels);
        Window.resize(400, 300);
        ShowActive(Window);
        Grid.setFocus();
    }

    /// Rows "row 0", "row 1" and so on, whose sizes are their numbers.
    void Fill(int rows)
    {
        for (int row = 0; row < rows; ++row)
            Grid.AddItem(QString("row %1\t%1").arg(row));
    }

    QString Texts(int col = 0) const
    {
        QStringList texts;
        for (int row = 0; row < Grid.ItemCount(); ++row)
            texts.append(Grid.CellText(row, col));
        return texts.join(u',');
    }

    /// A point half-way down a row of the unscrolled grid. Row -1 is the header.
    static QPoint At(int row, int x = 50) { return {x, (row + 1) * RowPixels + RowPixels / 2}; }

    QString Pixel(QPoint point) { return PixelAt(Grid.viewport(), point.x(), point.y()); }
    void Press(QPoint point) { QTest::mousePress(Grid.viewport(), Qt::LeftButton, {}, point); }
    void DragTo(QPoint point) { MoveMouse(Grid.viewport(), point, Qt::LeftButton); }
    void Release(QPoint point) { QTest::mouseRelease(Grid.viewport(), Qt::LeftButton, {}, point); }

    void Click(QPoint point, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(Grid.viewport(), button, modifiers, point);
    }

    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        DragTo(to);
        Release(to);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(Window.focusWidget(), key, modifiers);
    }

    void Type(const QString& text) { QTest::keyClicks(Window.focusWidget(), text); }

    void WheelDown(Qt::KeyboardModifiers modifiers = {})
    {
        QWheelEvent wheel(At(0), At(0), {}, {0, -360}, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Grid.viewport(), &wheel);
    }

    template <typename Signal, typename Handler>
    QMetaObject::Connection On(Signal signal, Handler handler)
    {
        return QObject::connect(&Grid, signal, &Grid, handler);
    }

    /// Two plain images: "RED" and "BLUE".
    static GridImageList Images()
    {
        GridImageList images;
        for (const char* color : {"RED", "BLUE"}) {
            QPixmap picture(16, 16);
            picture.fill(QColor(color));
            images.Add(color, picture);
        }
        return images;
    }

    KeyRecorder Window;
    RowGrid Grid{&Window};
    EventLog Log;
};

} // namespace mirabo::test
