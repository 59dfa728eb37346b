#include "controls/ColorValue.h"

#include "controls/Drawing.h"
#include "platform/NumberedError.h"

#include <QPalette>

#include <array>

namespace mirabo {
namespace {

constexpr ColorValue FirstSystemColor = 0x80000000;
constexpr ColorValue LastPlainColor = 0x00FFFFFF;

constexpr std::array SystemRoles{
    QPalette::Window,          // scroll bar
    QPalette::Dark,            // desktop
    QPalette::Highlight,       // active title bar
    QPalette::Mid,             // inactive title bar
    QPalette::Window,          // menu
    QPalette::Base,            // window
    QPalette::Shadow,          // window frame
    QPalette::WindowText,      // menu text
    QPalette::Text,            // window text
    QPalette::HighlightedText, // active title
    QPalette::Window,          // active border
    QPalette::Window,          // inactive border
    QPalette::Dark,            // workspace
    QPalette::Highlight,       // highlight
    QPalette::HighlightedText, // highlighted text
    QPalette::Button,          // button face
    QPalette::Dark,            // button shadow
    QPalette::PlaceholderText, // grey text
    QPalette::ButtonText,      // button text
    QPalette::WindowText,      // inactive title
    QPalette::Light,           // button highlight
    QPalette::Shadow,          // 3D dark shadow
    QPalette::Midlight,        // 3D light
    QPalette::ToolTipText,     // tool tip text
    QPalette::ToolTipBase,     // tool tip
};

} // namespace

QColor PlainColor(ColorValue color)
{
    return QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

QColor TranslateColor(ColorValue color, const QPalette& palette)
{
    if (color <= LastPlainColor)
        return PlainColor(color);
    const ColorValue index = color - FirstSystemColor;
    return index < SystemRoles.size() ? palette.color(SystemRoles[index]) : QColor();
}

QColor BlendColor(const QColor& first, const QColor& second, int alpha)
{
    if (alpha < 0 || alpha > 255)
        throw NumberedError(ErrorNumber::Overflow, "BlendColor", "Overflow");
    const auto mix = [alpha](int a, int b) { return RoundToEven(a * alpha / 255.0 + b * (255 - alpha) / 255.0); };
    return {mix(first.red(), second.red()), mix(first.green(), second.green()), mix(first.blue(), second.blue())};
}

QColor InvertColor(const QColor& color)
{
    return {255 - color.red(), 255 - color.green(), 255 - color.blue()};
}

} // namespace mirabo
