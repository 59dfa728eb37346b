#pragma once

// The codes of RowGrid's members. Their numbers are what saved properties hold.

#include <QFlags>

#include <chrono>
#include <functional>

namespace mirabo {

/// Where the grid reads the time. Tests give it a clock that they drive.
using GridClock = std::function<std::chrono::steady_clock::time_point()>;

/// A row or column that is not there.
constexpr int NoIndex = -1;

/// A horizontal part (0 left, 1 centre, 2 right) plus a vertical one (0 top, 4 centre, 8 bottom).
enum class GridAlignment {
    LeftTop = 0,
    CenterTop = 1,
    RightTop = 2,
    LeftCenter = 4,
    CenterCenter = 5,
    RightCenter = 6,
    LeftBottom = 8,
    CenterBottom = 9,
    RightBottom = 10
};

enum class GridDataType { Text = 0, Number, Date, CheckBox, ProgressBar, Custom };
enum class GridSortOrder { Toggle = -1, Descending = 0, Ascending = 1 };
enum class GridSearchMode { Equal = 0, GreaterOrEqual = 1, Like = 2, TypeAhead = 4 };
enum class GridCellFormat { BackColor = 1, ForeColor, FontName, FontBold, FontItalic, FontUnderline };

enum class GridThemeStyle { Classic = 0, Flat, Native, Gradient };
enum class GridThemeColor { Custom = 0, Default, Blue, Green };
enum class GridBorderStyle { None = 0, Single };
enum class GridFocusRectMode { None = 0, Row, Cell };
enum class GridFocusRectStyle { Dotted = 0, Solid };
enum class GridResizing { None = 0, Columns = 1, Rows = 2, Both = 4 };
enum class GridScaleUnits { Twips = 1, Points, Pixels, Characters, Inches, Millimeters, Centimeters };

/// What opens an edit. Enter also commits one, and lets Escape abandon it.
enum class GridEditTrigger { None = 0, Enter = 2, F2 = 4, Click = 8, DblClick = 16, AnyKey = 32 };
Q_DECLARE_FLAGS(GridEditTriggers, GridEditTrigger)
Q_DECLARE_OPERATORS_FOR_FLAGS(GridEditTriggers)

/// Which dimensions of a bound editor the grid sets.
enum class GridMove { None = 0, Height = 1, Width = 2, Left = 4, Top = 8, All = 15 };
Q_DECLARE_FLAGS(GridMoves, GridMove)
Q_DECLARE_OPERATORS_FOR_FLAGS(GridMoves)

constexpr Qt::AlignmentFlag HorizontalPart(GridAlignment alignment)
{
    const int part = static_cast<int>(alignment) & 3;
    return part == 0 ? Qt::AlignLeft : part == 1 ? Qt::AlignHCenter : Qt::AlignRight;
}

constexpr Qt::AlignmentFlag VerticalPart(GridAlignment alignment)
{
    const int part = static_cast<int>(alignment) & 12;
    return part == 0 ? Qt::AlignTop : part == 4 ? Qt::AlignVCenter : Qt::AlignBottom;
}

} // namespace mirabo
