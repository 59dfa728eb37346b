#pragma once

#include "console/windows/Services.h"

namespace mirabo {

/// Shows every error result of the card in a box of its own, in the order of arrival, whether or not a command was
/// waiting for it. While an operation keeps the main window locked, they wait for it to end.
class CardErrorBoxes : public QObject
{
    Q_OBJECT

public:
    CardErrorBoxes(const Services& services, QObject* parent);

private:
    void ShowQueued();

    const Services& m_Services;
    QList<ResultCode> m_CardErrorQueue;
    QTimer m_Timer;
};

} // namespace mirabo
