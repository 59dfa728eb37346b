#pragma once

#include "controls/ColorValue.h"

#include <QImage>

class QPainter;

namespace mirabo {

enum class ButtonFaceState { FaceNormal = 0, FaceHover, FacePressed, FaceFocused, FaceDisabled };

/// The settings that decide how a GlossButton looks, with the defaults of a new button.
struct ButtonLook
{
    ColorValue BackColor = SystemColor::ButtonFace;
    ColorValue ForeColor = Rgb(0, 0, 0);
    ColorValue MaskColor = Rgb(0, 255, 0);
    bool UseMaskColor = true;
    bool NoBackground = false;
    int Pictures = 2;
    int PictureOffset = 0;
    /// The strip of frames, with the mask colour already made transparent.
    QImage PictureSurface;

    QSizeF FrameSize() const;
};

/// Paints one face of a GlossButton: two glossy bands, the frame, the picture and the caption.
class ButtonPainter
{
public:
    static constexpr int Margin = 3;
    static constexpr int PictureGap = 5;

    ButtonPainter(QPainter& painter, QSize size, const ButtonLook& look, const QPalette& palette);

    void DrawFace(ButtonFaceState state, const QString& caption, bool held);

private:
    void DrawBands(ButtonFaceState state);
    void DrawPressedShading();
    void DrawFocusGlow();
    void DrawEdges(ButtonFaceState state);
    void DrawCaption(const QString& caption, bool enabled, bool held);
    /// Returns how many columns of the picture the left margin cut off.
    int DrawPicture(int textWidth, bool enabled, bool held);

    void Run(int firstX, int lastX, int y, const QColor& color);
    /// Fills a one-pixel column, and its mirror image on the right side.
    void Strips(int x, int top, int bottom, const QColor& from, const QColor& to);

    QPainter& m_Painter;
    const ButtonLook& m_Look;
    const QPalette& m_Palette;
    int m_Width;
    int m_Height;
    int m_Split;
};

} // namespace mirabo
