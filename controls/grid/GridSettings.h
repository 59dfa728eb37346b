#pragma once

#include "controls/ColorValue.h"
#include "controls/grid/GridImageList.h"
#include "controls/grid/GridTypes.h"

#include <QVariantMap>

namespace mirabo {

/// The grid-wide properties of a RowGrid, with their defaults.
struct GridSettings
{
    ColorValue BackColor = SystemColor::Window;
    ColorValue BackColorBkg = Rgb(128, 128, 128);
    ColorValue BackColorEdit = Rgb(255, 255, 192);
    ColorValue BackColorFixed = SystemColor::ButtonFace;
    ColorValue BackColorSel = SystemColor::Highlight;
    ColorValue ForeColor = SystemColor::WindowText;
    ColorValue ForeColorEdit = SystemColor::WindowText;
    ColorValue ForeColorFixed = SystemColor::ButtonText;
    ColorValue ForeColorHdr = SystemColor::WindowText;
    ColorValue ForeColorSel = SystemColor::HighlightText;
    ColorValue ForeColorTotals = Rgb(255, 0, 0);
    ColorValue FocusRectColor = Rgb(255, 255, 0);
    ColorValue GridColor = Rgb(192, 192, 192);
    ColorValue ProgressBarColor = Rgb(255, 128, 128);

    GridResizing AllowUserResizing = GridResizing::None;
    GridBorderStyle BorderStyle = GridBorderStyle::Single;
    GridEditTriggers EditTrigger = GridEditTrigger::Enter;
    GridFocusRectMode FocusRectMode = GridFocusRectMode::Row;
    GridFocusRectStyle FocusRectStyle = GridFocusRectStyle::Solid;
    GridScaleUnits ScaleUnits = GridScaleUnits::Twips;
    GridThemeColor ThemeColor = GridThemeColor::Custom;
    GridThemeStyle ThemeStyle = GridThemeStyle::Native;

    bool AlphaBlendSelection = false;
    bool ApplySelectionToImages = true;
    bool AutoSizeRow = false;
    bool CheckBoxes = false;
    bool ColumnDrag = false;
    bool ColumnHeaders = true;
    bool ColumnSort = false;
    bool DisplayEllipsis = true;
    bool Editable = false;
    bool FullRowSelect = true;
    bool GridLines = true;
    bool HideSelection = true;
    bool HotHeaderTracking = true;
    bool Locked = false;
    bool MultiSelect = false;
    bool Redraw = true;
    bool ScrollTrack = true;
    bool TrackEdits = false;

    int CacheIncrement = 10;
    int GridLineWidth = 1;
    int RowHeightMax = 0;
    int RowHeightMin = 0;
    int SearchColumn = 0;
    QString FormatString;

    // These two are not saved.
    GridImageList ImageList;
    int ExpandRowImage = 0;

    void Read(const QVariantMap& bag);
    QVariantMap Write() const;

    /// Overwrites six colours with the scheme that ThemeColor names, if it names one.
    void ApplyThemeColors();

    /// Converts a size in ScaleUnits. The result is never negative, and small enough to be added up.
    int ToPixels(double size, Qt::Orientation direction) const;
    double FromPixels(int pixels, Qt::Orientation direction) const;
    int GetRowHeightMinPixels() const;
};

} // namespace mirabo
