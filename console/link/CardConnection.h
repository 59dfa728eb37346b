#pragma once

#include "console/link/CardDiscovery.h"
#include "console/link/CardLink.h"
#include "console/link/WindowState.h"

namespace mirabo {

/// Connects the link to the card that announces itself, and keeps the card state in step with what that card says.
class CardConnection : public QObject
{
    Q_OBJECT

public:
    CardConnection(CardLink& link, CardState& state, ListingState& listing);

    CardDiscovery& Discovery() { return m_Discovery; }

signals:
    /// "Lab/10.0.0.7"
    void CardFound(const QString& nameAndAddress);
    /// Once for an address, however often the card goes on to announce itself.
    void CardUnreachable(const QString& address);
    /// The link or the card has entered that state, and the card state says so already.
    void StateChanged(mirabo::WindowState state);
    /// The card has named its firmware, or the link has ended; the card state says so already.
    void FirmwareChanged();
    /// The card has finished its reset, and the card state says that it is ready with an empty deck.
    void CardReady();

private:
    void FollowAnnouncement(const CardAnnouncement& announcement);
    void ForgetFolder();
    void FollowMessages();

    CardLink& m_Link;
    CardState& m_State;
    ListingState& m_Listing;
    CardDiscovery m_Discovery;
    QHostAddress m_CardAddress; ///< Of the last connection that was made.
    QHostAddress m_TriedAddress;
    QHostAddress m_UnreachableAddress;
};

} // namespace mirabo
