#pragma once

#include "console/link/CardDiscovery.h"
#include "console/link/CardLink.h"
#include "console/link/CardState.h"
#include "console/link/WindowState.h"

namespace mirabo {

/// Connects the link to the card that announces itself, and keeps the card state in step with what that card says.
/// It alone writes that state. Each of its signals comes once the state has caught up, so whoever reads the state
/// from a signal sees it whole, in whatever order the listeners were connected.
class CardConnection : public QObject
{
    Q_OBJECT

public:
    CardConnection(CardLink& link, ListingState& listing);

    const CardState& State() const { return m_State; }
    CardDiscovery& Discovery() { return m_Discovery; }

    // What an operation has learned from its own exchange with the card.
    void NoteTapeMounted(const QString& name);
    void NoteGrabStarted();

signals:
    /// "Lab/10.0.0.7"
    void CardFound(const QString& nameAndAddress);
    /// Once for an address, however often the card goes on to announce itself.
    void CardUnreachable(const QString& address);
    /// The link or the card has entered that state.
    void StateChanged(mirabo::WindowState state);
    /// The card has named its firmware, or the link has ended.
    void FirmwareChanged();
    /// The card has finished its reset, and is ready with an empty deck.
    void CardReady();
    /// The tape has been mounted, named, ejected or taken away with its SD card, a reset or a new link has emptied the
    /// deck, or a grab has started.
    void TapeChanged();
    /// The card has named the folder that it is in, or has left it, or may have: then the path is empty until the card
    /// names the next one. A lost link keeps the path, for the catalog's record, and says so with StateChanged alone.
    void FolderChanged();
    /// The card has named the identity of its SD card. When the SD card goes, StateChanged says so.
    void SdCardIdentified();

private:
    void FollowLink();
    void FollowAnnouncement(const CardAnnouncement& announcement);
    void ForgetFolder();
    void EmptyDeck();
    void ForgetSdCard();
    void FollowMessages();

    CardLink& m_Link;
    ListingState& m_Listing;
    CardState m_State;
    CardDiscovery m_Discovery;
    QHostAddress m_CardAddress; ///< Of the last connection that was made.
    QHostAddress m_TriedAddress;
    QHostAddress m_UnreachableAddress;
};

} // namespace mirabo
