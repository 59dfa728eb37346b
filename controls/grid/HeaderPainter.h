#pragma once

#include "controls/grid/GridCanvas.h"

namespace mirabo {

/// What the mouse is doing to the headers. The columns are display positions.
struct HeaderLook
{
    int HotCol = NoIndex;
    int PressedCol = NoIndex;
    int DragCol = NoIndex;
    int DragOffset = 0;

    bool operator==(const HeaderLook&) const = default;
};

/// Paints a grid's column headers in one of the four theme styles.
class HeaderPainter
{
public:
    explicit HeaderPainter(const GridCanvas& canvas);

    void RedrawHeader(const HeaderLook& look);

private:
    enum class State { Normal, Hot, Pressed };

    void DrawHeader(int col, int left, State state);
    void DrawButtonFace(const QRect& rect, State state);
    void DrawNativeFace(const QRect& rect, State state);
    void DrawHeaderFaceFlat(const QRect& rect, State state);
    void DrawHeaderFaceGradient(QRect rect, State state);
    void DrawSortArrow(int left, GridSortOrder order);

    const GridCanvas& m_Canvas;
    QPainter& m_Painter;
};

} // namespace mirabo
