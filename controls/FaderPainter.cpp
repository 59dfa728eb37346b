#include "controls/FaderPainter.h"

#include "controls/Drawing.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace mirabo {
namespace {

constexpr int KnobWidth = 20;
constexpr std::array<QRgb, 11> KnobColors{0xDADADA, 0xB4BAC2, 0x3A3D42, 0xCF3B36, 0xE8862B, 0xE6C533,
                                          0x47A04B, 0x2AA1A0, 0x3A78C9, 0x8A58BD, 0xF4F4F0};

void DrawTicks(QPainter& painter, int first, int last, int count, const QColor& color)
{
    // More ticks than pixels draw nothing new.
    const int gaps = std::clamp(count, 0, std::max(last - first, 0)) + 1;
    for (int tick = 0; tick <= gaps; ++tick)
        painter.fillRect(5, first + RoundToEven(1.0 * tick * (last - first) / gaps), 11, 1, color);
}

} // namespace

void DrawFaderTrack(QPainter& painter, QSize size, const FaderLook& look, const QPalette& palette)
{
    const auto color = [&palette](ColorValue value) { return TranslateColor(value, palette); };
    const QRect area({}, size);
    const int first = look.KnobLength() / 2;
    const int last = area.bottom() - first;

    painter.fillRect(area, color(look.BackColor));
    if (look.Border) {
        DrawOutline(painter, area, color(SystemColor::ButtonHighlight));
        DrawOutline(painter, area.adjusted(1, 1, -1, -1), color(SystemColor::ButtonHighlight));
        DrawOutline(painter, area.adjusted(0, 0, -1, -1), color(SystemColor::ButtonShadow));
    }
    if (look.TickMarks)
        DrawTicks(painter, first, last, look.TickMarkCnt, color(look.TickMarkColor));
    if (look.HalfMark)
        painter.fillRect(0, RoundToEven(area.bottom() / 2.0), area.width(), 1, color(look.HalfMarkColor));

    painter.fillRect(Edges(9, first, 13, last + 1), color(SystemColor::ButtonHighlight));
    painter.fillRect(Edges(9, first, 12, last), color(SystemColor::ButtonShadow));
    painter.fillRect(Edges(10, first + 1, 12, last), color(SystemColor::Light));
    painter.fillRect(Edges(10, first + 1, 11, last - 2), color(SystemColor::DarkShadow));
}

void DrawFaderKnob(QPainter& painter, int top, int length, KnobColor color)
{
    const auto index = static_cast<std::size_t>(color);
    const QColor body(KnobColors[index < KnobColors.size() ? index : 1]);
    const bool disabled = color == KnobColor::Disabled;
    const QRect knob(1, top, KnobWidth, length);
    const int middle = top + length / 2;

    FillGradient(painter, knob, body.lighter(disabled ? 105 : 135), body.darker(disabled ? 100 : 120));
    DrawOutline(painter, knob, body.darker(disabled ? 125 : 210));
    for (int offset = 5; offset < length / 2 - 2; offset += 3) {
        for (const int ridge : {middle - offset - 1, middle + offset})
            painter.fillRect(knob.left() + 4, ridge, KnobWidth - 8, 1, body.darker(disabled ? 112 : 150));
    }
    const QColor pointer = disabled ? body.darker(125) : qGray(body.rgb()) > 160 ? QColor(40, 40, 40) : Qt::white;
    painter.fillRect(knob.left() + 2, middle - 1, KnobWidth - 4, 2, pointer);
}

} // namespace mirabo
