#pragma once

#include "console/foundation/windows/Dialog.h"
#include "console/link/CardLink.h"

#include <QImage>

namespace mirabo {

/// A strip chart of pulse lengths. The bitmap itself is the history.
class PulseChart : public QWidget
{
    Q_OBJECT

public:
    explicit PulseChart(QWidget* parent);

    /// Moves the chart one pixel to the left and plots the pulses as a new column, the longer ones higher up.
    void ScrollAndDrawPulses(const QByteArray& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_Picture;
};

/// Shows the pulses that the card measures while the head is adjusted. Closing it in any way stops the card.
class AzimuthWindow : public Dialog
{
    Q_OBJECT

public:
    AzimuthWindow(CardLink& link, QWidget* parent);

    void done(int result) override;

private:
    CardLink& m_Link;
    bool m_Stopped = false;
};

} // namespace mirabo
