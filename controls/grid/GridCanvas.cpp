#include "controls/grid/GridCanvas.h"

#include <QStyle>

namespace mirabo {

bool GridCanvas::HasVisualStyle() const
{
    return Widget.style()->name().compare("windows", Qt::CaseInsensitive) != 0;
}

void GridCanvas::DrawCellText(const QRect& rect, const QString& text, GridAlignment alignment) const
{
    if (rect.isEmpty() || text.isEmpty())
        return;
    const Qt::Alignment placement = HorizontalPart(alignment) | VerticalPart(alignment);
    const QString shown =
        Settings.DisplayEllipsis ? Painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width()) : text;
    Painter.drawText(rect, placement.toInt() | Qt::TextSingleLine, shown);
}

} // namespace mirabo
