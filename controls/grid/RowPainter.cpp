#include "controls/grid/RowPainter.h"

#include "controls/Drawing.h"
#include "controls/grid/CellFormat.h"

#include <QStyleOptionButton>

#include <algorithm>

namespace mirabo {
namespace {

constexpr int SelectionAlpha = 120;
constexpr int DisabledSelectionAlpha = 45;
constexpr int TextMargin = 3;

} // namespace

RowPainter::RowPainter(const GridCanvas& canvas)
    : m_Canvas(canvas)
    , m_Painter(canvas.Painter)
    , m_Model(canvas.Model)
    , m_Settings(canvas.Settings)
    , m_Geometry(canvas.Geometry)
    , m_Sizes(canvas.Geometry.Sizes())
{}

void RowPainter::DrawRows()
{
    const int width = m_Geometry.WidthFrom(m_Geometry.LeftCol);
    int y = m_Sizes.HeaderHeight;
    QRect currentBand;
    for (int row = m_Geometry.TopRow; row < m_Model.ItemCount() && y < m_Geometry.ClientSize.height(); ++row) {
        const QRect band(0, y, width, m_Model.RowAt(row).Height);
        DrawRow(row, band);
        if (row == m_Model.Row)
            currentBand = band;
        y += band.height();
    }
    if (m_Settings.GridLines)
        DrawColumnLines(y);
    if (!currentBand.isEmpty() && (!m_Settings.HideSelection || m_Canvas.Widget.hasFocus()))
        DrawFocusRect(currentBand);
}

void RowPainter::DrawRow(int row, const QRect& band)
{
    const bool selected =
        m_Model.RowAt(row).Flags.HasFlag(FlagSelected) && (m_Settings.MultiSelect || m_Settings.FullRowSelect);
    // The row's first line of pixels is the place of the grid line.
    const QRect filled = band.translated(0, 1);
    m_Painter.fillRect(filled, m_Canvas.Color(m_Settings.BackColor));
    if (selected) {
        const int gutter =
            m_Geometry.LeftCol == 0 ? std::min(m_Sizes.FirstColumnIndent, m_Model.ColumnAt(0).ShownWidth()) : 0;
        m_Painter.fillRect(filled.adjusted(gutter, 0, 0, 0), SelectionColor());
    }

    int x = 0;
    for (int col = m_Geometry.LeftCol; col < m_Model.ColumnCount() && x < m_Geometry.ClientSize.width(); ++col) {
        const QRect cell(x, band.top(), m_Model.ColumnAt(col).ShownWidth(), band.height());
        if (!cell.isEmpty()) {
            m_Painter.setClipRect(cell);
            DrawCell(row, col, cell, selected);
        }
        x += cell.width();
    }
    m_Painter.setClipping(false);

    if (m_Settings.GridLines) {
        const int thickness = std::max(m_Settings.GridLineWidth, 1);
        m_Painter.fillRect(0, band.top() - thickness / 2, band.width(), thickness,
                           m_Canvas.Color(m_Settings.GridColor));
    }
}

void RowPainter::DrawCell(int row, int col, const QRect& rect, bool selected)
{
    const GridCell& cell = m_Model.CellAt(row, col);
    const CellStyle& style = m_Model.StyleAt(row, col);
    if (!selected && style.BackColor != m_Settings.BackColor)
        m_Painter.fillRect(rect, m_Canvas.Color(style.BackColor));
    if (col == 0)
        DrawRowMarks(m_Model.RowAt(row), rect, selected);

    switch (m_Model.ColumnAt(col).DataType) {
    case GridDataType::CheckBox:
        return DrawCheckBox(m_Geometry.CheckBoxRect(rect, col), cell.Flags.HasFlag(FlagChecked));
    case GridDataType::ProgressBar: {
        const int end = RoundToEven((rect.width() - 2) / 100.0 * cell.Progress);
        return m_Painter.fillRect(Edges(2, 2, end, rect.height() - 2).translated(rect.topLeft()),
                                  m_Canvas.Color(m_Settings.ProgressBarColor));
    }
    default:
        m_Painter.setPen(selected ? SelectedTextColor() : m_Canvas.Color(style.ForeColor));
        return DrawText(row, col, rect, selected);
    }
}

void RowPainter::DrawRowMarks(const GridRow& record, const QRect& rect, bool selected)
{
    if (m_Settings.CheckBoxes) {
        const int side = m_Sizes.CheckBoxSize - 3;
        DrawCheckBox({3, rect.top() + (rect.height() - side + 1) / 2, side, side}, record.Flags.HasFlag(FlagChecked));
    }
    if (record.Image != 0)
        DrawImage(record.Image, {m_Sizes.ImageLeft, rect.top() + m_Sizes.ImageTop}, selected);
}

void RowPainter::DrawText(int row, int col, const QRect& rect, bool selected)
{
    const GridCell& cell = m_Model.CellAt(row, col);
    const GridColumn& column = m_Model.ColumnAt(col);
    const QString text = FormatCellText(cell.Text, column.Format);
    const bool wraps = cell.Flags.HasFlag(FlagWordWrap);
    QRect textRect = rect.adjusted(TextMargin + (col == 0 ? m_Sizes.FirstColumnIndent : 0), 0, -TextMargin, 0);
    SelectFont(cell);

    int image = m_Model.StyleAt(row, col).Image;
    if (wraps) {
        const bool hasMoreLines = WrappedTextHeight(m_Painter.font(), text, rect.width()) > m_Sizes.TextHeight;
        image = hasMoreLines ? m_Settings.ExpandRowImage : 0;
    }
    if (image != 0) {
        const QRect imageRect = m_Geometry.ImageRect(rect, col);
        DrawImage(image, imageRect.topLeft(), selected);
        if (HorizontalPart(column.ImageAlignment) == Qt::AlignLeft)
            textRect.adjust(imageRect.width(), 0, 0, 0);
        else if (HorizontalPart(column.ImageAlignment) == Qt::AlignRight)
            textRect.adjust(0, 0, -imageRect.width(), 0);
    }

    if (!wraps)
        return m_Canvas.DrawCellText(textRect, text, cell.Alignment);
    if (rect.height() < 2 * m_Sizes.TextHeight)
        textRect.setHeight(m_Sizes.TextHeight);
    if (!textRect.isEmpty())
        m_Painter.drawText(textRect, int{HorizontalPart(cell.Alignment)} | Qt::TextWordWrap, text);
}

void RowPainter::DrawCheckBox(const QRect& rect, bool checked)
{
    const bool themed =
        m_Settings.ThemeStyle == GridThemeStyle::Native || m_Settings.ThemeStyle == GridThemeStyle::Gradient;
    m_Painter.save();
    if (themed && m_Canvas.HasVisualStyle()) {
        QStyleOptionButton option;
        option.initFrom(&m_Canvas.Widget);
        option.rect = rect;
        option.state = (option.state & QStyle::State_Enabled) | (checked ? QStyle::State_On : QStyle::State_Off);
        m_Canvas.Widget.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &m_Painter, &m_Canvas.Widget);
    } else {
        m_Painter.fillRect(rect, m_Canvas.Color(SystemColor::Window));
        DrawOutline(m_Painter, rect, m_Canvas.Color(SystemColor::ButtonShadow));
        if (checked) {
            const QPointF corner = rect.topLeft();
            const double side = rect.width();
            m_Painter.setRenderHint(QPainter::Antialiasing);
            m_Painter.setPen(QPen(m_Canvas.Color(SystemColor::WindowText), side / 8));
            m_Painter.drawPolyline(QPolygonF{corner + QPointF(0.25, 0.52) * side, corner + QPointF(0.43, 0.7) * side,
                                             corner + QPointF(0.76, 0.3) * side});
        }
    }
    m_Painter.restore();
}

void RowPainter::DrawImage(int image, QPoint corner, bool selected)
{
    QIcon::Mode mode = selected && m_Settings.ApplySelectionToImages ? QIcon::Selected : QIcon::Normal;
    if (!m_Canvas.Widget.isEnabled())
        mode = QIcon::Disabled;
    m_Settings.ImageList.Icon(image).paint(&m_Painter, {corner, m_Sizes.ImageSize}, Qt::AlignCenter, mode);
}

void RowPainter::DrawColumnLines(int bottom)
{
    const int thickness = std::max(m_Settings.GridLineWidth, 1);
    int x = -thickness / 2;
    for (int col = m_Geometry.LeftCol; col < m_Model.ColumnCount() && x < m_Geometry.ClientSize.width(); ++col) {
        const GridColumn& column = m_Model.ColumnAt(col);
        if (column.Visible)
            m_Painter.fillRect(Edges(x, m_Sizes.HeaderHeight, x + thickness, bottom),
                               m_Canvas.Color(m_Settings.GridColor));
        x += column.ShownWidth();
    }
}

void RowPainter::DrawFocusRect(QRect band)
{
    if (m_Settings.FocusRectMode == GridFocusRectMode::None)
        return;
    band.adjust(0, 1, 0, 0);
    if (m_Settings.FocusRectMode != GridFocusRectMode::Cell) {
        band.setLeft(m_Geometry.LeftCol == 0 ? m_Sizes.FirstColumnIndent : 0);
    } else if (m_Model.HasCol(m_Model.Col) && m_Model.ColumnAt(m_Model.Col).Visible) {
        const QRect bounds = m_Geometry.GetColumnBounds(m_Model.Col);
        band = {bounds.left(), band.top(), bounds.width(), band.height()};
    } else {
        return;
    }

    if (m_Settings.FocusRectStyle == GridFocusRectStyle::Solid) {
        DrawOutline(m_Painter, band, m_Canvas.Color(m_Settings.FocusRectColor));
    } else if (m_Settings.FocusRectStyle == GridFocusRectStyle::Dotted && !band.isEmpty()) {
        m_Painter.save();
        m_Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        m_Painter.setClipRegion(QRegion(band) - band.adjusted(1, 1, -1, -1));
        m_Painter.fillRect(band, QBrush(Qt::white, Qt::Dense4Pattern));
        m_Painter.restore();
    }
}

QColor RowPainter::SelectionColor() const
{
    const QColor selection = m_Canvas.Color(m_Settings.BackColorSel);
    if (!m_Settings.AlphaBlendSelection)
        return selection;
    return BlendColor(selection, m_Canvas.Color(m_Settings.BackColor),
                      m_Canvas.Widget.isEnabled() ? SelectionAlpha : DisabledSelectionAlpha);
}

// Never greyed out: the palette's grey is meant for the plain background, and is lost on the selection.
QColor RowPainter::SelectedTextColor() const
{
    QPalette colors = m_Canvas.Widget.palette();
    if (colors.currentColorGroup() == QPalette::Disabled)
        colors.setCurrentColorGroup(QPalette::Inactive);
    return TranslateColor(m_Settings.ForeColorSel, colors);
}

void RowPainter::SelectFont(const GridCell& cell)
{
    QFont font = m_Canvas.Widget.font();
    if (const QString& family = m_Model.Styles()[cell.StyleIndex].FontName; family != font.family())
        font.setFamily(family);
    font.setBold(cell.Flags.HasFlag(FlagBold));
    font.setItalic(cell.Flags.HasFlag(FlagItalic));
    font.setUnderline(cell.Flags.HasFlag(FlagUnderline));
    if (font != m_Painter.font())
        m_Painter.setFont(font);
}

} // namespace mirabo
