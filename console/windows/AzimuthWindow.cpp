#include "console/windows/AzimuthWindow.h"

#include "console/foundation/Language.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/link/Exchange.h"
#include "console/windows/Colours.h"
#include "controls/GlossButton.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace mirabo {
namespace {

/// High enough for the longest pulse that a byte can hold.
constexpr QSize ChartSize(640, 256);

} // namespace

PulseChart::PulseChart(QWidget* parent)
    : QWidget(parent)
    , m_Picture(ChartSize, QImage::Format_RGB32)
{
    m_Picture.fill(Qt::black);
    setFixedSize(ChartSize);
    setAccessibleName(GetLangString(TextId::AzimuthTitle));
}

void PulseChart::ScrollAndDrawPulses(const QByteArray& message)
{
    const int width = m_Picture.width();
    const int height = m_Picture.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_Picture.scanLine(y));
        std::shift_left(line, line + width, 1);
    }

    // The last column stays black, and so clears the one before it. The message's last byte may not be a pulse.
    for (const quint8 length : message.left(message.size() - 1)) {
        if (m_Picture.valid(width - 2, height - length))
            m_Picture.setPixelColor(width - 2, height - length, Colour::Pulse);
    }
    update();
}

void PulseChart::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, m_Picture);
}

AzimuthWindow::AzimuthWindow(CardLink& link, QWidget* parent)
    : Dialog("Form14", parent)
    , m_Link(link)
{
    auto* chart = CreateNamed<PulseChart>("Picture1", this);
    link.Subscribe<AzimuthPulses>(this,
                                  [chart](const AzimuthPulses& pulses) { chart->ScrollAndDrawPulses(pulses.Lengths); });

    auto* rows = new QVBoxLayout(this);
    rows->setSizeConstraint(QLayout::SetFixedSize);
    rows->addWidget(chart);
    rows->addLayout(ButtonRow({AddCloseButton("GlossButton1")}));
    FinishLoading();
}

void AzimuthWindow::done(int result)
{
    if (!std::exchange(m_Stopped, true))
        Exchange(m_Link).Run(CMD_STOP);
    Dialog::done(result);
}

} // namespace mirabo
