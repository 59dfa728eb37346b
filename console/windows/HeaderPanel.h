#pragma once

#include "console/link/WindowState.h"
#include "console/windows/Services.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace mirabo {

/// The top line of the main window: which card is connected, and the buttons that open the other windows.
class HeaderPanel : public QWidget
{
    Q_OBJECT

public:
    HeaderPanel(const Services& services, QWidget* parent);

    /// Whether the link is up. Until it is, nothing is known of the card.
    void Show(WindowState state);
    void ShowCard(const QString& nameAndAddress);
    /// The firmware that the card state names, or none. Whether an update is on offer is told apart.
    void ShowFirmware();
    /// Turns the firmware label red; an empty text turns it back.
    void ShowFirmwareOffer(const QString& toolTip);

signals:
    void FirmwareClicked();
    void ConvertClicked();
    void CatalogClicked();
    void FavoritesClicked();

private:
    void ShowConnected();
    void ShowDisconnected();

    const CardState& m_State;
    QLabel* m_Connection;
    QLabel* m_Card;
    QToolButton* m_Firmware;
};

} // namespace mirabo
