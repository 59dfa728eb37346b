#include "console/foundation/windows/ListGrid.h"

#include "console/foundation/windows/Pictures.h"
#include "console/foundation/windows/WindowHelpers.h"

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

} // namespace mirabo
