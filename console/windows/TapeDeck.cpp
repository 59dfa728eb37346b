#include "console/windows/TapeDeck.h"

#include "console/foundation/CodePages.h"
#include "console/foundation/Language.h"
#include "console/foundation/windows/ProgressWindow.h"
#include "console/link/CardConnection.h"
#include "console/link/Exchange.h"
#include "console/windows/AzimuthWindow.h"
#include "console/windows/CurrentFolder.h"
#include "console/windows/TapeDisplay.h"
#include "console/windows/TapeIndexWindow.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace mirabo {

TapeDeck::TapeDeck(const Services& services, CardConnection& connection, CardAccess& card, DeckPanel& panel)
    : m_Services(services)
    , m_Connection(connection)
    , m_Card(card)
    , m_Panel(panel)
{
    connect(&panel, &DeckPanel::Pressed, this, &TapeDeck::OnPressed);
    connect(&panel, &DeckPanel::FaderMoved, this, &TapeDeck::SetFader);
    connect(&panel, &DeckPanel::BoxTypeChosen, this, [this](BoxType type) {
        m_Services.Settings.CbmBoxType = type;
        SaveBoxType(type, m_Services.DataFolder, m_Services.Prompts);
    });
    FollowCard();
    LightButtons();
}

/// The card's transport events move the deck's own buttons; what the card state holds is read only once the connection
/// has brought it up to date.
void TapeDeck::FollowCard()
{
    CardLink& link = m_Services.Link;
    link.Subscribe<EventLine>(this, [this](const EventLine& event) { OnEvent(event.Code); });
    connect(&link, &CardLink::IndexingChanged, this, &TapeDeck::ShowIndexing);
    connect(&m_Connection, &CardConnection::CardReady, this, &TapeDeck::LightButtons);
}

void TapeDeck::OnEvent(EventCode event)
{
    switch (event) {
    case EV_TAPEFINISH:
        m_Transport.PlayEnabled = m_Transport.FfwdEnabled = m_Transport.RewindEnabled = true;
        m_Transport.IndexEnabled = m_Transport.EjectEnabled = true;
        m_Transport.StopEnabled = false;
        emit BlockNavigationRequested(false);
        SetTapeStatus(TapeStatus::Stop);
        break;
    case EV_GRABSTART:
        SetTapeStatus(TapeStatus::Record);
        break;
    case EV_GRABEND:
        m_Transport.StopEnabled = false;
        m_Transport.EjectEnabled = true;
        SetTapeStatus(TapeStatus::Stop);
        break;
    case EV_NDX_SENT:
        m_Transport.FfwdEnabled = m_Transport.RewindEnabled = m_Transport.IndexEnabled = true;
        break;
    default:
        return;
    }
    LightButtons();
}

void TapeDeck::Show(WindowState state)
{
    switch (state) {
    case WindowState::TapeEjected:
        m_Transport = {.RecordEnabled = true};
        break;
    case WindowState::SdRemoved:
    case WindowState::Disconnected:
        m_Transport = {};
        break;
    case WindowState::SdMounted:
        m_Transport.RecordEnabled = true;
        break;
    case WindowState::Connected:
        break;
    }
    LightButtons();
}

bool TapeDeck::IsAllowed(DeckButton button) const
{
    const bool mounted = m_Services.State.HasTape();
    switch (button) {
    case DeckButton::RecordOrIndex:
        return mounted ? m_Transport.IndexEnabled : m_Transport.RecordEnabled;
    case DeckButton::Play:
        return m_Transport.PlayEnabled;
    case DeckButton::Rewind:
        return m_Transport.RewindEnabled;
    case DeckButton::FastForward:
        return m_Transport.FfwdEnabled;
    case DeckButton::Stop:
        return m_Transport.StopEnabled;
    case DeckButton::Eject:
        return m_Transport.EjectEnabled;
    case DeckButton::ResetCounter:
        return mounted;
    case DeckButton::Azimuth:
    case DeckButton::ResetCard:
        return m_Services.State.Linked;
    }
    return false;
}

void TapeDeck::LightButtons()
{
    for (int index = 0; index <= static_cast<int>(DeckButton::ResetCard); ++index) {
        const auto button = static_cast<DeckButton>(index);
        m_Panel.Light(button, IsAllowed(button), m_Services.State.HasTape());
    }
}

void TapeDeck::OnPressed(DeckButton button)
{
    // The flags change only with the card's answer, so the second half of a double click would be allowed too.
    if (m_ButtonAtWork || !IsAllowed(button))
        return QApplication::beep();
    const QScopedValueRollback atWork(m_ButtonAtWork, true);

    switch (button) {
    case DeckButton::RecordOrIndex:
        if (m_Services.State.HasTape())
            ShowTapeIndex();
        else
            UseFolder(m_Services.Busy, [this] { ShowGrabDialog(); });
        break;
    case DeckButton::Play:
        StartMoving(CMD_PLAY, TapeStatus::Play);
        break;
    case DeckButton::Rewind:
        StartMoving(CMD_REWIND, TapeStatus::Rewind);
        break;
    case DeckButton::FastForward:
        StartMoving(CMD_FFWD, TapeStatus::FastForward);
        break;
    case DeckButton::Stop:
        TapeStop();
        break;
    case DeckButton::Eject:
        TapeEject();
        break;
    case DeckButton::ResetCounter:
        ResetCounter();
        break;
    case DeckButton::Azimuth:
        ShowAzimuth();
        break;
    case DeckButton::ResetCard:
        ResetCard();
        break;
    }
    LightButtons();
}

bool TapeDeck::MountFileByName(const QByteArray& oemName)
{
    if (m_Services.State.HasTape()) {
        m_Services.Prompts.ShowInformation(TextId::TapeAlreadyMounted, TextId::NoticeTitle);
        return false;
    }

    const Outcome outcome = Exchange(m_Services.Link).Mount(oemName);
    if (outcome == Outcome::Stalled || outcome == Outcome::LinkEnded)
        m_Services.Prompts.ShowError(GetLangString(TextId::MountFailed, OemToAnsiString(oemName)));
    if (outcome != Outcome::Done)
        return false;

    m_Transport.PlayEnabled = m_Transport.EjectEnabled = true;
    m_Transport.StopEnabled = m_Transport.RecordEnabled = false;
    emit CrippleContextMenuRequested(true);
    m_Connection.NoteTapeMounted(OemToAnsiString(oemName));
    SetTapeStatus(TapeStatus::Stop);
    LightButtons();
    return true;
}

void TapeDeck::SetTapeStatus(TapeStatus status)
{
    m_Panel.Display().SetTapeStatus(status);
}

void TapeDeck::StartMoving(Command command, TapeStatus status)
{
    // The end of a very short tape, of the SD card or of the link may have come with the result.
    Exchange exchange(m_Services.Link);
    if (exchange.Run(command) != OK || exchange.Saw(EV_TAPEFINISH) || exchange.Saw(EV_SDREMOVED) ||
        exchange.LinkEnded())
        return;
    m_Transport = {.RecordEnabled = m_Transport.RecordEnabled && command != CMD_PLAY, .StopEnabled = true};
    emit BlockNavigationRequested(true);
    SetTapeStatus(status);
}

void TapeDeck::TapeStop()
{
    Exchange exchange(m_Services.Link);
    exchange.Run(CMD_STOP);
    if (exchange.LinkEnded())
        return;
    if (m_Services.State.HasTape())
        m_Transport.PlayEnabled = m_Transport.FfwdEnabled = m_Transport.RewindEnabled = m_Transport.IndexEnabled = true;
    m_Transport.EjectEnabled = true;
    emit BlockNavigationRequested(false);
    SetTapeStatus(TapeStatus::Stop);
}

void TapeDeck::TapeEject()
{
    Exchange(m_Services.Link).Run(CMD_EJECT);
    SetTapeStatus(TapeStatus::Eject);
}

void TapeDeck::ResetCounter()
{
    if (Exchange(m_Services.Link).Run(CMD_RESETCOUNTER) == OK)
        m_Panel.Display().ResetCounter();
}

void TapeDeck::ResetCard()
{
    Exchange exchange(m_Services.Link);
    if (exchange.Run(CMD_RESET) == OK && !exchange.LinkEnded())
        m_Services.Link.Close();
}

void TapeDeck::SetFader(int level)
{
    if (Exchange(m_Services.Link).Run(CMD_SETFADER, QByteArray::number(level)) == OK)
        m_Panel.SetFaderLevel(level);
}

void TapeDeck::ShowGrabDialog()
{
    GrabDialog dialog(m_LastGrab, m_Services, m_Panel.window());
    connect(&dialog, &GrabDialog::Started, this, [this](GrabChoice choice, GrabProgress progress) {
        m_LastGrab = choice;
        if (progress == GrabProgress::Ended)
            return;
        m_Transport.RecordEnabled = false;
        m_Transport.StopEnabled = progress == GrabProgress::Running;
        m_Connection.NoteGrabStarted();
        emit CrippleContextMenuRequested(true);
        emit BlockNavigationRequested(true);
    });
    {
        const WindowLock lock(m_Card);
        dialog.AskForSource();
    }
    if (!m_Services.Pump.IsQuitting())
        dialog.exec();
}

void TapeDeck::ShowTapeIndex()
{
    TapeIndexWindow(m_Panel.Display().Index(), m_Services, m_Panel.window()).exec();
}

void TapeDeck::ShowAzimuth()
{
    if (m_Services.State.HasTape()) {
        m_Services.Prompts.ShowInformation(TextId::AzimuthWhileMounted, TextId::NoticeTitle);
    } else if (Exchange(m_Services.Link).Run(CMD_AZIMUTH) == OK) {
        const QScopedValueRollback open(m_Services.Busy.AzimuthWindowOpen, true);
        AzimuthWindow(m_Services.Link, m_Panel.window()).exec();
    }
}

void TapeDeck::ShowIndexing(bool indexing)
{
    if (!indexing) {
        m_IndexingPanel.reset();
        m_IndexingLock.reset();
        return;
    }

    m_IndexingLock.emplace(m_Card);
    auto panel = std::make_unique<ProgressWindow>(m_Panel.window(), "Form3");
    panel->HideBar();
    panel->setAttribute(Qt::WA_ShowWithoutActivating);
    panel->show();
    m_IndexingPanel = std::move(panel);
}

} // namespace mirabo
