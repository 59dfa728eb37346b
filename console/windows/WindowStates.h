#pragma once

#include "console/windows/WindowState.h"

#include <QObject>

namespace mirabo {

class ActivityPanel;
class Browser;
class BrowserPanel;
class CardLink;
class DeckPanel;
class GameInfoPanel;
class HeaderPanel;
class ItemMenu;
class TapeDeck;

/// Puts the main window into the state that the link or the card has just entered, in one place and one order.
/// The card state behind it is CardConnection's to keep, and is up to date by then.
class WindowStates : public QObject
{
    Q_OBJECT

public:
    struct Panels
    {
        TapeDeck& Transport;
        ItemMenu& Menu;
        BrowserPanel& Browser;
        mirabo::Browser& Folders;
        DeckPanel& Deck;
        ActivityPanel& Activity;
        GameInfoPanel& GameInfo;
        HeaderPanel& Header;
    };

    WindowStates(CardLink& link, const Panels& panels);

private:
    void Enter(WindowState state);

    Panels m_Panels;
};

} // namespace mirabo
