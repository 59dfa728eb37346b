#include "controls/Drawing.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace mirabo {

int RoundToEven(double value)
{
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX));
}

void DrawOutline(QPainter& painter, const QRect& rect, const QColor& color)
{
    if (rect.isEmpty())
        return;
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, color);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, color);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), color);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), color);
}

void FillGradient(QPainter& painter, const QRect& rect, const QColor& top, const QColor& bottom)
{
    for (int row = 0; row < rect.height(); ++row) {
        const auto mix = [&](int from, int to) { return from + (to - from) * row / rect.height(); };
        const QColor color(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                           mix(top.blue(), bottom.blue()));
        painter.fillRect(rect.left(), rect.top() + row, rect.width(), 1, color);
    }
}

} // namespace mirabo
