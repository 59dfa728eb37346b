#pragma once

#include "controls/ColorValue.h"

#include <QSize>

class QPainter;

namespace mirabo {

enum class FaderStyle { Vertical = 0, Horizontal = 1 };
enum class KnobSize { Small = 0, Large = 1 };
enum class KnobColor { Disabled = 0, Silver, Black, Red, Orange, Yellow, Green, Teal, Blue, Violet, White };

/// The settings that decide how a Fader looks, with their defaults.
struct FaderLook
{
    FaderStyle Style = FaderStyle::Vertical;
    bool HalfMark = false;
    ColorValue HalfMarkColor = Rgb(255, 0, 0);
    ColorValue BackColor = SystemColor::ButtonFace;
    bool TickMarks = true;
    int TickMarkCnt = 5;
    ColorValue TickMarkColor = SystemColor::DarkShadow;
    KnobSize ButtonSize = KnobSize::Small;
    KnobColor ButtonColor = KnobColor::Silver;
    bool Border = true;

    /// The knob's extent along the track.
    int KnobLength() const { return ButtonSize == KnobSize::Small ? 10 : 30; }
};

// Both draw the vertical form; a horizontal fader hands them a painter with x and y exchanged.
void DrawFaderTrack(QPainter& painter, QSize size, const FaderLook& look, const QPalette& palette);
void DrawFaderKnob(QPainter& painter, int top, int length, KnobColor color);

} // namespace mirabo
