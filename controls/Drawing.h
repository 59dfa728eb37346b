#pragma once

// Drawing on whole pixels. Lines are filled rectangles, so that they stay sharp at every scale factor.

#include <QColor>
#include <QRect>

class QPainter;

namespace mirabo {

/// The nearest integer, halves going to the even one; limited to the range of int.
int RoundToEven(double value);

/// The rectangle between four edges. The right and the bottom one lie outside it.
constexpr QRect Edges(int left, int top, int right, int bottom)
{
    return {left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0};
}

/// A one-pixel outline just inside the rectangle.
void DrawOutline(QPainter& painter, const QRect& rect, const QColor& color);

/// A vertical gradient whose first row has exactly the top colour.
void FillGradient(QPainter& painter, const QRect& rect, const QColor& top, const QColor& bottom);

} // namespace mirabo
