#pragma once

#include <QColor>

class QPalette;

namespace mirabo {

/// A colour as the controls store it: 0x00BBGGRR, or one of the SystemColor values, which follow the palette.
using ColorValue = quint32;

namespace SystemColor {
constexpr ColorValue Window = 0x80000005;
constexpr ColorValue WindowText = 0x80000008;
constexpr ColorValue Highlight = 0x8000000D;
constexpr ColorValue HighlightText = 0x8000000E;
constexpr ColorValue ButtonFace = 0x8000000F;
constexpr ColorValue ButtonShadow = 0x80000010;
constexpr ColorValue ButtonText = 0x80000012;
constexpr ColorValue ButtonHighlight = 0x80000014;
constexpr ColorValue DarkShadow = 0x80000015;
constexpr ColorValue Light = 0x80000016;
} // namespace SystemColor

constexpr ColorValue Rgb(quint8 red, quint8 green, quint8 blue)
{
    return static_cast<ColorValue>(red | green << 8 | blue << 16);
}

QColor PlainColor(ColorValue color);

/// The colour to draw with; an invalid one for a value that names no colour.
QColor TranslateColor(ColorValue color, const QPalette& palette);

/// Alpha, 0 to 255, is the weight of the first colour; any other is error 6.
QColor BlendColor(const QColor& first, const QColor& second, int alpha);

QColor InvertColor(const QColor& color);

} // namespace mirabo
