#include "controls/grid/HeaderPainter.h"

#include "controls/Drawing.h"

#include <QStyleOptionHeader>

namespace mirabo {
namespace {

constexpr int ArrowWidth = 9;
constexpr int ArrowHeight = 5;
constexpr int ArrowTop = 6;

void DrawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
    painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, topLeft);
}

} // namespace

HeaderPainter::HeaderPainter(const GridCanvas& canvas)
    : m_Canvas(canvas)
    , m_Painter(canvas.Painter)
{}

void HeaderPainter::RedrawHeader(const HeaderLook& look)
{
    const GridModel& model = m_Canvas.Model;
    const GridGeometry& geometry = m_Canvas.Geometry;
    int left = 0;
    for (int col = geometry.LeftCol; col < model.ColumnCount() && left < geometry.ClientSize.width(); ++col) {
        if (!model.ColumnAt(col).Visible)
            continue;
        const State state = col == look.PressedCol ? State::Pressed : col == look.HotCol ? State::Hot : State::Normal;
        if (col != look.DragCol)
            DrawHeader(col, left, state);
        left += model.ColumnAt(col).PixelWidth;
    }
    if (model.HasCol(look.DragCol))
        DrawHeader(look.DragCol, geometry.ColumnLeft(look.DragCol) + look.DragOffset, State::Pressed);
}

void HeaderPainter::DrawHeader(int col, int left, State state)
{
    const GridSettings& settings = m_Canvas.Settings;
    const GridColumn& column = m_Canvas.Model.ColumnAt(col);
    const QRect rect(left, 0, column.PixelWidth + 1, m_Canvas.Geometry.Sizes().HeaderHeight);

    m_Painter.setPen(m_Canvas.Color(settings.ForeColorHdr));
    m_Painter.fillRect(rect, m_Canvas.Color(settings.BackColorFixed));
    switch (settings.ThemeStyle) {
    case GridThemeStyle::Classic:
    case GridThemeStyle::Flat:
        DrawButtonFace(rect, state);
        break;
    case GridThemeStyle::Native:
        m_Canvas.HasVisualStyle() ? DrawNativeFace(rect, state) : DrawHeaderFaceFlat(rect, state);
        break;
    case GridThemeStyle::Gradient:
        DrawHeaderFaceGradient(rect, state);
        break;
    }

    const int number = m_Canvas.Model.ColumnNumber(col);
    const bool hasArrow = column.PixelWidth >= ArrowWidth &&
                          (number == m_Canvas.Model.SortColumn || number == m_Canvas.Model.SubSortColumn);
    const int right = left + column.PixelWidth;
    if (hasArrow)
        DrawSortArrow(right - 12, column.SortType);
    m_Canvas.DrawCellText(Edges(left + 3, 0, right - (hasArrow ? 13 : 6), rect.height()), column.Caption,
                          column.Alignment);
}

void HeaderPainter::DrawButtonFace(const QRect& rect, State state)
{
    const QColor highlight = m_Canvas.Color(SystemColor::ButtonHighlight);
    const QColor light = m_Canvas.Color(SystemColor::Light);
    const QColor shadow = m_Canvas.Color(SystemColor::ButtonShadow);
    const QColor dark = m_Canvas.Color(SystemColor::DarkShadow);
    const QRect inner = rect.adjusted(1, 1, -1, -1);

    if (state == State::Pressed) {
        DrawBevel(m_Painter, rect, dark, highlight);
        DrawBevel(m_Painter, inner, shadow, light);
    } else if (state == State::Normal && m_Canvas.Settings.ThemeStyle == GridThemeStyle::Flat) {
        DrawOutline(m_Painter, rect, shadow);
    } else {
        if (state == State::Hot)
            m_Painter.fillRect(rect, m_Canvas.Color(m_Canvas.Settings.BackColorFixed).lighter(104));
        DrawBevel(m_Painter, rect, highlight, dark);
        DrawBevel(m_Painter, inner, Qt::transparent, shadow);
    }
}

void HeaderPainter::DrawNativeFace(const QRect& rect, State state)
{
    // For a column without width Fusion would paint into a null pixmap, and complain.
    if (rect.width() <= 1)
        return;
    QStyleOptionHeader option;
    option.initFrom(&m_Canvas.Widget);
    // The styles draw the divider in the last pixel column, which the next header would cover.
    option.rect = rect.adjusted(0, 0, -1, 0);
    option.orientation = Qt::Horizontal;
    option.position = QStyleOptionHeader::Middle;
    option.state.setFlag(QStyle::State_MouseOver, state == State::Hot);
    option.state |= state == State::Pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    m_Painter.save();
    m_Canvas.Widget.style()->drawControl(QStyle::CE_HeaderSection, &option, &m_Painter, &m_Canvas.Widget);
    m_Painter.restore();

    // Fusion shows neither state by itself.
    if (state != State::Normal) {
        QColor tint = m_Canvas.Color(SystemColor::Highlight);
        tint.setAlpha(state == State::Pressed ? 70 : 25);
        m_Painter.fillRect(option.rect, tint);
    }
}

void HeaderPainter::DrawHeaderFaceFlat(const QRect& rect, State state)
{
    const bool pressed = state == State::Pressed;
    const int left = rect.left();
    const int right = left + rect.width();
    const int bottom = rect.height() - (pressed ? 1 : 0);
    const auto fill = [&](const QRect& area, ColorValue color) {
        m_Painter.fillRect(area, pressed ? InvertColor(m_Canvas.Color(color)) : m_Canvas.Color(color));
    };

    if (state == State::Hot) {
        fill(rect, 0xF3F8FA);
        fill(Edges(left + 2, bottom - 1, right - 2, bottom), 0x19B1F9);
        fill(Edges(left + 1, bottom - 2, right - 1, bottom - 1), 0x47C2FC);
        fill(Edges(left, bottom - 3, right, bottom - 2), 0x00A9F8);
        return;
    }
    if (pressed)
        m_Painter.setPen(InvertColor(m_Canvas.Color(m_Canvas.Settings.ForeColor)));
    fill(Edges(left, 0, right, bottom), pressed ? 0xFFFFFF : SystemColor::ButtonFace);
    fill(Edges(left, bottom - 1, right, bottom), 0xB2C2C5);
    fill(Edges(left, bottom - 2, right, bottom - 1), 0xBECFD2);
    fill(Edges(left, bottom - 3, right, bottom - 2), 0xC8D8DC);
    fill(Edges(right - 2, 2, right - 1, bottom - 4), 0x99A8AC);
    fill(Edges(left, 2, left + 1, bottom - 4), 0xFFFFFF);
}

void HeaderPainter::DrawHeaderFaceGradient(QRect rect, State state)
{
    constexpr ColorValue Stops[][2] = {{0xFCE1CB, 0xE0A57D}, {0xDCFFFF, 0x5BC0F7}, {0x087FE8, 0x7CDAF7}};
    const auto& [top, bottom] = Stops[static_cast<int>(state)];
    if (state != State::Normal)
        rect.adjust(0, 0, -1, 0);

    FillGradient(m_Painter, rect, PlainColor(top), PlainColor(bottom));
    for (const int y : {rect.top(), rect.bottom()})
        m_Painter.fillRect(rect.left(), y, rect.width(), 1, PlainColor(0x9C613B));
    m_Painter.fillRect(Edges(rect.left(), 3, rect.left() + 1, rect.height() - 3), Qt::white);
    if (state == State::Normal)
        m_Painter.fillRect(Edges(rect.right() - 1, 2, rect.right(), rect.height() - 4), PlainColor(0xCB8C6A));
}

void HeaderPainter::DrawSortArrow(int left, GridSortOrder order)
{
    for (int line = 0; line < ArrowHeight; ++line) {
        const int y = ArrowTop + (order == GridSortOrder::Descending ? line : ArrowHeight - 1 - line);
        m_Painter.fillRect(left + line, y, ArrowWidth - 2 * line, 1, m_Canvas.Color(SystemColor::ButtonShadow));
    }
}

} // namespace mirabo
