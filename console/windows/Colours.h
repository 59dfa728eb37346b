#pragma once

#include <QWidget>

// The fixed colours with which labels signal a state.
namespace mirabo {

namespace Colour {
constexpr QColor Alert(0xFF, 0x00, 0x00);
constexpr QColor CrowdedFolder(0xFF, 0x80, 0x80);
constexpr QColor LightRed(0xFF, 0xC0, 0xC0);
constexpr QColor LightCyan(0xC0, 0xFF, 0xFF);
constexpr QColor LightGreen(0x80, 0xFF, 0x80);
constexpr QColor Pulse(0x00, 0xFF, 0x00);
} // namespace Colour

/// An invalid colour brings back the window's own.
inline void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour = {})
{
    QPalette palette;
    if (colour.isValid())
        palette.setColor(role, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(role == QPalette::Window);
}

} // namespace mirabo
