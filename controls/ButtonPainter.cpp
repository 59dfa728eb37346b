#include "controls/ButtonPainter.h"

#include "controls/Drawing.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace mirabo {
namespace {

using enum ButtonFaceState;

/// One colour for each face state, in the order of ButtonFaceState.
using FaceColors = std::array<QRgb, 5>;

/// A hand-set pixel that rounds a corner, by its distance from that corner.
struct CornerPixel
{
    int X;
    int Y;
    FaceColors Colors;
};

// From and to: the upper band, the lower band, the upper side strips, the lower side strips.
constexpr QRgb GradientStops[][8] = {
    {0xF2F2F2, 0xEBEBEB, 0xDDDDDD, 0xCFCFCF, 0xFBFBFB, 0xFAFAFA, 0xF6F6F6, 0xF3F3F3}, // normal
    {0xEAF6FD, 0xD9F0FC, 0xBEE6FD, 0xA7D9F5, 0xF9FDFE, 0xF5FBFE, 0xEFF9FE, 0xE9F6FD}, // hover
    {0xE4F3FB, 0xC4E5F6, 0x98D1EF, 0x68B3DB, 0xB0C3CE, 0x9ABACB, 0x78AAC5, 0x5592B5}, // pressed
    {0xECF5FA, 0xE6F2F8, 0xCEE7F4, 0xBBDBED, 0x34D5FE, 0x33D4FD, 0x38D2FC, 0x2ACFFA}, // focused
    {0xF4F4F4, 0xF4F4F4, 0xF4F4F4, 0xF4F4F4, 0xFCFCFC, 0xFCFCFC, 0xFCFCFC, 0xFCFCFC}, // disabled
};

constexpr FaceColors FrameColors{0x707070, 0x3C7FB1, 0x2C628B, 0x3C7FB1, 0xADB2B5};
constexpr FaceColors TopLineColors{0xFCFCFC, 0xFAFDFE, 0x9EB0BA, 0x34D5FE, 0xFCFCFC};
constexpr FaceColors BottomLineColors{0xF3F3F3, 0xE8F5FC, 0x68B3DB, 0x29CEFA, 0xFCFCFC};

// clang-format off
constexpr CornerPixel TopCorner[] = {
    {1, 0, {0x909090, 0x6693B5, 0x395971, 0xA0BED4, 0xB7BBBE}},
    {2, 0, {0x777777, 0x4283B3, 0x2E6086, 0x568FBA, 0xAFB4B7}},
    {0, 1, {0x878888, 0x588AAF, 0x335671, 0x9EBCD3, 0xB1B5B8}},
    {1, 1, {0x919191, 0x699DC3, 0x3A688A, 0x3292C3, 0xC0C3C6}},
    {2, 1, {0xE8E8E8, 0xDFEBF3, 0x869DAB, 0x2CC7F3, 0xF1F2F2}},
    {0, 2, {0x757575, 0x3E80B2, 0x2C5F86, 0x538EB9, 0xAEB3B6}},
    {1, 2, {0xEAEAEA, 0xE1EDF4, 0x869DAB, 0x2DC8F4, 0xF2F2F3}},
    {2, 2, {0xFAFAFA, 0xF7FBFE, 0xBACBD5, 0x6BDFFD, 0xFBFBFB}},
    {0, 3, {0x707070, 0x3E80B2, 0x2C628B, 0x3C7FB1, 0xADB2B5}},
    {1, 3, {0xFCFCFC, 0xF9FDFE, 0xAABCC7, 0x34D5FE, 0xFCFCFC}},
};

constexpr CornerPixel BottomCorner[] = {
    {1, 0, {0x868686, 0x578AAF, 0x4B7593, 0x9BBBD2, 0xB0B5B8}},
    {2, 0, {0x757575, 0x3E80B2, 0x2E648C, 0x518CB8, 0xAEB3B6}},
    {0, 1, {0x888888, 0x5A8BB0, 0x476E8C, 0x9EBCD3, 0xB1B6B9}},
    {1, 1, {0x8F8F8F, 0x649BC3, 0x2F648A, 0x3291C2, 0xC0C3C6}},
    {2, 1, {0xE4E4E4, 0xD4E7F3, 0x63ACD3, 0x25C5F2, 0xF3F3F4}},
    {0, 2, {0x757575, 0x3E81B2, 0x2D6188, 0x538EB9, 0xAEB3B6}},
    {1, 2, {0xE2E2E2, 0xD3E6F2, 0x5592B5, 0x25C4F1, 0xF2F2F3}},
    {2, 2, {0xECECEC, 0xDCF0FB, 0x6DB5DC, 0x54D2F7, 0xFBFBFB}},
};
// clang-format on

constexpr QRgb DisabledCaption = 0x838383;

enum PictureFrame { NormalFrame, DisabledFrame, PressedFrame };

QRegion RoundRegion(int width, int height)
{
    return QRegion(1, 0, width - 2, height) + QRegion(0, 1, width, height - 2);
}

} // namespace

QSizeF ButtonLook::FrameSize() const
{
    const QSizeF strip = PictureSurface.deviceIndependentSize();
    return {strip.width() / std::max(Pictures, 1), strip.height()};
}

ButtonPainter::ButtonPainter(QPainter& painter, QSize size, const ButtonLook& look, const QPalette& palette)
    : m_Painter(painter)
    , m_Look(look)
    , m_Palette(palette)
    , m_Width(size.width())
    , m_Height(size.height())
    , m_Split(RoundToEven(size.height() / 2.2))
{}

void ButtonPainter::DrawFace(ButtonFaceState state, const QString& caption, bool held)
{
    const bool hasFace = !m_Look.NoBackground || state == FaceHover || state == FacePressed;
    m_Painter.setClipRegion(RoundRegion(m_Width, m_Height));
    m_Painter.fillRect(0, 0, m_Width, m_Height, TranslateColor(m_Look.BackColor, m_Palette));
    if (hasFace)
        DrawBands(state);
    DrawCaption(caption, state != FaceDisabled, held);
    if (hasFace)
        DrawEdges(state);
}

void ButtonPainter::DrawBands(ButtonFaceState state)
{
    const QRgb* stops = GradientStops[static_cast<int>(state)];
    FillGradient(m_Painter, Edges(2, 2, m_Width - 2, m_Split), stops[0], stops[1]);
    FillGradient(m_Painter, Edges(2, m_Split, m_Width - 2, m_Height - 2), stops[2], stops[3]);
    Strips(1, 3, m_Split, stops[4], stops[5]);
    Strips(1, m_Split, m_Height - 3, stops[6], stops[7]);
    if (state == FacePressed)
        DrawPressedShading();
    else if (state == FaceFocused)
        DrawFocusGlow();
}

void ButtonPainter::DrawPressedShading()
{
    Run(3, 6, 2, {220, 237, 246});
    Run(m_Width - 7, m_Width - 4, 2, {220, 237, 246});
    Run(3, 6, m_Height - 3, {109, 181, 220});
    Strips(2, 3, 4, {220, 237, 245}, {220, 237, 245});
}

void ButtonPainter::DrawFocusGlow()
{
    Run(3, m_Width - 4, 2, {166, 233, 251});
    Run(3, m_Width - 4, m_Height - 3, {132, 213, 239});
    Strips(2, 3, m_Split, {165, 232, 251}, {161, 230, 249});
    Strips(2, m_Split, m_Height - 3, {146, 222, 245}, {133, 213, 240});
}

void ButtonPainter::DrawEdges(ButtonFaceState state)
{
    const auto face = static_cast<std::size_t>(state);
    DrawOutline(m_Painter, {0, 0, m_Width, m_Height}, FrameColors[face]);
    Run(3, m_Width - 4, 1, TopLineColors[face]);
    Run(3, m_Width - 4, m_Height - 2, BottomLineColors[face]);
    for (const auto& [x, y, colors] : TopCorner)
        Strips(x, y, y + 1, colors[face], colors[face]);
    for (const auto& [x, y, colors] : BottomCorner)
        Strips(x, m_Height - 1 - y, m_Height - y, colors[face], colors[face]);
}

void ButtonPainter::DrawCaption(const QString& caption, bool enabled, bool held)
{
    constexpr int Flags = Qt::TextWordWrap;
    const int textWidth = m_Painter.boundingRect(0, 0, m_Width, m_Height, Flags, caption).width();

    int left = Margin;
    int cut = 0;
    if (!m_Look.PictureSurface.isNull()) {
        cut = DrawPicture(caption.isEmpty() ? 0 : textWidth + PictureGap, enabled, held);
        left = RoundToEven(Margin + m_Look.FrameSize().width() + PictureGap - cut);
    }
    m_Painter.setPen(enabled ? TranslateColor(m_Look.ForeColor, m_Palette) : QColor(DisabledCaption));
    m_Painter.drawText(Edges(left, 0, m_Width - Margin, m_Height),
                       Flags | Qt::AlignVCenter | (cut > 0 ? Qt::AlignLeft : Qt::AlignHCenter), caption);
}

int ButtonPainter::DrawPicture(int textWidth, bool enabled, bool held)
{
    const QSizeF frameSize = m_Look.FrameSize();
    const int offset = held ? m_Look.PictureOffset : 0;
    const QPoint corner(RoundToEven((m_Width - textWidth - frameSize.width()) / 2 + offset),
                        RoundToEven((m_Height - frameSize.height()) / 2 + offset));

    PictureFrame frame = NormalFrame;
    if (!enabled && m_Look.Pictures > 1)
        frame = DisabledFrame;
    else if (held && m_Look.Pictures == 3)
        frame = PressedFrame;

    m_Painter.save();
    m_Painter.setClipRect(Edges(Margin, Margin, m_Width - Margin, m_Height - Margin) &
                          QRect(corner, frameSize.toSize()));
    m_Painter.drawImage(corner - QPoint(RoundToEven(frameSize.width() * int{frame}), 0), m_Look.PictureSurface);
    m_Painter.restore();
    return std::max(Margin - corner.x(), 0);
}

void ButtonPainter::Run(int firstX, int lastX, int y, const QColor& color)
{
    m_Painter.fillRect(Edges(firstX, y, lastX + 1, y + 1), color);
}

void ButtonPainter::Strips(int x, int top, int bottom, const QColor& from, const QColor& to)
{
    for (const int column : {x, m_Width - 1 - x})
        FillGradient(m_Painter, Edges(column, top, column + 1, bottom), from, to);
}

} // namespace mirabo
