#include "tests/support/Grids.h"

#include <QTest>

namespace mirabo::test {
namespace {

QPoint PointIn(const RowGrid& grid, int row)
{
    return {10, grid.RowTop(row) + 5};
}

} // namespace

void ClickRow(RowGrid& grid, int row, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    QTest::mouseClick(grid.viewport(), button, modifiers, PointIn(grid, row));
}

void DoubleClickRow(RowGrid& grid, int row)
{
    const QPoint point = PointIn(grid, row);
    ClickRow(grid, row);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, point);
}

QStringList Rows(const RowGrid& grid)
{
    QStringList rows;
    for (int row = 0; row < grid.ItemCount(); ++row) {
        QStringList cells;
        for (int col = 0; col <= grid.Cols(); ++col)
            cells.append(grid.CellText(row, col));
        rows.append(cells.join('|'));
    }
    return rows;
}

} // namespace mirabo::test
