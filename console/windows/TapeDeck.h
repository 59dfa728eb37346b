#pragma once

#include "console/link/CardAccess.h"
#include "console/link/WindowState.h"
#include "console/windows/DeckPanel.h"
#include "console/windows/GrabDialog.h"

namespace mirabo {

class CardConnection;

/// Drives the card's tape deck, and knows which of its buttons make sense at the moment.
class TapeDeck : public QObject
{
    Q_OBJECT

public:
    TapeDeck(const Services& services, CardConnection& connection, CardAccess& card, DeckPanel& panel);

    bool MountFileByName(const QByteArray& oemName);
    /// The symbol beside the counter.
    void SetTapeStatus(TapeStatus status);
    /// Allows the buttons that make sense in that state, and lights them.
    void Show(WindowState state);

signals:
    // The menu and the navigation belong to the window's states, which carry these out.
    void CrippleContextMenuRequested(bool cripple);
    void BlockNavigationRequested(bool block);

private:
    struct Transport
    {
        bool RecordEnabled = false;
        bool IndexEnabled = false;
        bool PlayEnabled = false;
        bool RewindEnabled = false;
        bool FfwdEnabled = false;
        bool StopEnabled = false;
        bool EjectEnabled = false;
    };

    void FollowCard();
    void OnEvent(EventCode event);
    bool IsAllowed(DeckButton button) const;
    void LightButtons();
    void OnPressed(DeckButton button);

    void StartMoving(Command command, TapeStatus status);
    void TapeStop();
    void TapeEject();
    void ResetCounter();
    void ResetCard();
    void SetFader(int level);
    void ShowGrabDialog();
    void ShowTapeIndex();
    void ShowAzimuth();
    void ShowIndexing(bool indexing);

    const Services& m_Services;
    CardConnection& m_Connection;
    CardAccess& m_Card;
    DeckPanel& m_Panel;
    Transport m_Transport;
    bool m_ButtonAtWork = false;
    GrabChoice m_LastGrab;
    std::unique_ptr<QWidget> m_IndexingPanel;
    std::optional<WindowLock> m_IndexingLock;
};

} // namespace mirabo
