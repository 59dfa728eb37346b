#include "console/foundation/windows/ListGrid.h"

#include "console/foundation/windows/Pictures.h"
#include "console/foundation/windows/WindowHelpers.h"

#include <QShortcut>

namespace mirabo {

RowGrid* CreateListGrid(const QString& name, ListSelection selection, QWidget* parent)
{
    constexpr int RowHeightTwips = 315;

    GridImageList images;
    images.Add("FOLDER", LoadResourcePicture(Picture::Folder));
    images.Add("FILE", LoadResourcePicture(Picture::File));

    auto* grid = CreateNamed<RowGrid>(name, parent);
    grid->SetThemeStyle(GridThemeStyle::Classic);
    grid->SetAlphaBlendSelection(true);
    grid->SetImageList(images);
    grid->SetRowHeightMin(RowHeightTwips);
    grid->SetGridLines(false);
    grid->SetAutoSizeRow(false);
    grid->SetMultiSelect(selection == ListSelection::Multiple);
    grid->SetApplySelectionToImages(true);
    grid->SetBackColorBkg(SystemColor::Window);
    grid->SetForeColorSel(SystemColor::WindowText);
    grid->SetFocusRectColor(SystemColor::Highlight);

    // The classic header's bevel is black by default, which is too heavy beside Fusion's thin grey frames.
    QPalette bevel;
    bevel.setColor(QPalette::Dark, bevel.color(QPalette::Mid));
    bevel.setColor(QPalette::Shadow, bevel.color(QPalette::Button).darker(115));
    grid->setPalette(bevel);
    return grid;
}

void FitWidthToColumns(RowGrid& grid)
{
    grid.setFixedWidth(grid.sizeHint().width());
}

void AddListRow(RowGrid& grid, const QStringList& cells, qint64 id)
{
    const int row = grid.AddItem();
    for (int col = 0; col < cells.size(); ++col)
        grid.SetCellText(row, col, cells[col]);
    grid.SetItemData(row, static_cast<int>(id));
}

void OnListKey(RowGrid& grid, const QList<QKeySequence>& keys, const std::function<void()>& action)
{
    auto* shortcut = new QShortcut(&grid);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WidgetShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, &grid, action);
}

void OnListMenu(RowGrid& grid, const std::function<void(QPoint at, bool onRow)>& open)
{
    const QWidget* rows = grid.viewport();
    QObject::connect(&grid, &RowGrid::MouseUp, &grid,
                     [=, &grid](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint at) {
                         if (button == Qt::RightButton && rows->rect().contains(at))
                             open(rows->mapToGlobal(at), grid.MouseRow() != NoIndex);
                     });
    OnListKey(grid, {Qt::Key_Menu, QKeySequence(Qt::SHIFT | Qt::Key_F10)},
              [=] { open(rows->mapToGlobal(rows->rect().center()), true); });
}

} // namespace mirabo
