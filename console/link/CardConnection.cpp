#include "console/link/CardConnection.h"

#include "console/foundation/CodePages.h"

namespace mirabo {

CardConnection::CardConnection(CardLink& link, ListingState& listing)
    : m_Link(link)
    , m_Listing(listing)
{
    connect(&m_Discovery, &CardDiscovery::Announced, this, &CardConnection::FollowAnnouncement);
    FollowLink();
    FollowMessages();
}

void CardConnection::NoteTapeMounted(const QString& name)
{
    m_State.TapeMounted = true;
    m_State.TapeName = name;
    emit TapeChanged();
}

void CardConnection::NoteGrabStarted()
{
    m_State.GrabInProgress = true;
    emit TapeChanged();
}

void CardConnection::FollowLink()
{
    connect(&m_Link, &CardLink::Connected, this, [this] {
        m_CardAddress = m_TriedAddress;
        m_UnreachableAddress.clear();
        m_State.Linked = true;
        // Like the window, the state counts no SD card and no tape on a new link until the card has said so on it.
        ForgetSdCard();
        emit TapeChanged();
        emit FolderChanged();
        emit StateChanged(WindowState::Connected);
    });
    connect(&m_Link, &CardLink::ConnectionFailed, this, [this] {
        if (std::exchange(m_UnreachableAddress, m_TriedAddress) != m_TriedAddress)
            emit CardUnreachable(m_TriedAddress.toString());
    });
    connect(&m_Link, &CardLink::Disconnected, this, [this] {
        m_State.Linked = false;
        m_State.CardConnected = false;
        m_State.CardFirmwareInfo.clear();
        // The path stays, for the catalog's record of what the card did before the link ended.
        ++m_State.FolderChanges;
        emit StateChanged(WindowState::Disconnected);
        emit FirmwareChanged();
    });
    connect(&m_Link, &CardLink::FolderLeft, this, [this] {
        ForgetFolder();
        emit FolderChanged();
    });
}

void CardConnection::FollowAnnouncement(const CardAnnouncement& announcement)
{
    m_State.CardModel = announcement.CardModel;

    // A card announces itself only while it has no console, so ours has restarted or lost us.
    if (announcement.Address == m_CardAddress) {
        if (m_Link.IsConnected())
            m_Link.Close();
        m_Listing.RestoreDirPath = m_State.CurrentDirRaw;
    }
    emit CardFound(announcement.Name + '/' + announcement.Address.toString());

    if (m_Link.IsClosed()) {
        m_TriedAddress = announcement.Address;
        m_Link.Connect(m_TriedAddress);
    }
}

/// CurrentDirRaw stays, as the folder to come back to.
void CardConnection::ForgetFolder()
{
    m_State.CurrentDirPath.clear();
    ++m_State.FolderChanges;
}

void CardConnection::EmptyDeck()
{
    m_State.TapeMounted = false;
    m_State.GrabInProgress = false;
    m_State.TapeName.clear();
}

/// The tape goes with the SD card.
void CardConnection::ForgetSdCard()
{
    m_State.SdCardPresent = false;
    m_State.CurrentDiskUid.clear();
    ForgetFolder();
    EmptyDeck();
}

void CardConnection::FollowMessages()
{
    m_Link.OnEvent(EV_TAPE_EJECTED, this, [this] {
        EmptyDeck();
        emit TapeChanged();
        emit StateChanged(WindowState::TapeEjected);
    });
    m_Link.OnEvent(EV_RESETDONE, this, [this] {
        m_State.CardConnected = true;
        EmptyDeck();
        emit TapeChanged();
        emit CardReady();
    });
    m_Link.OnEvent(EV_SDMOUNT_OK, this, [this] {
        m_State.SdCardPresent = true;
        ForgetFolder();
        emit FolderChanged();
        emit StateChanged(WindowState::SdMounted);
    });
    // No button is left that could eject the tape that went with the SD card.
    m_Link.OnEvent(EV_SDREMOVED, this, [this] {
        ForgetSdCard();
        emit TapeChanged();
        emit FolderChanged();
        emit StateChanged(WindowState::SdRemoved);
    });

    m_Link.Subscribe<CurrentDirectory>(this, [this](const CurrentDirectory& folder) {
        m_State.CurrentDirRaw = folder.OemPath;
        m_State.CurrentDirPath = OemToAnsiString(folder.OemPath);
        emit FolderChanged();
    });
    m_Link.Subscribe<FirmwareInfo>(this, [this](const FirmwareInfo& info) {
        m_State.CardFirmwareInfo = info.Fields;
        emit FirmwareChanged();
    });
    m_Link.Subscribe<TapeName>(this, [this](const TapeName& tape) {
        m_State.TapeName = tape.Name;
        emit TapeChanged();
    });
    m_Link.Subscribe<SdIdentity>(this, [this](const SdIdentity& disk) {
        m_State.CurrentDiskUid = disk.Uid;
        emit SdCardIdentified();
    });
}

} // namespace mirabo
