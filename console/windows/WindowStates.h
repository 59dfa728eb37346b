#pragma once

#include "console/link/WindowState.h"

#include <QObject>

namespace mirabo {

class ActivityPanel;
class Browser;
class BrowserPanel;
class CardConnection;
class DeckPanel;
class GameInfoPanel;
class HeaderPanel;
class ItemMenu;
class TapeDeck;

/// Puts the main window into the state that the link or the card has just entered, every panel in one order.
/// It alone enables the menu's entries for files and the navigation between folders.
class WindowStates : public QObject
{
    Q_OBJECT

public:
    struct Panels
    {
        mirabo::TapeDeck& TapeDeck;
        mirabo::ItemMenu& ItemMenu;
        mirabo::BrowserPanel& BrowserPanel;
        mirabo::Browser& Browser;
        mirabo::DeckPanel& DeckPanel;
        mirabo::ActivityPanel& ActivityPanel;
        mirabo::GameInfoPanel& GameInfoPanel;
        mirabo::HeaderPanel& HeaderPanel;
    };

    WindowStates(const CardConnection& connection, const Panels& panels);

    // The deck asks for these too, and they last until the next state.
    void CrippleContextMenu(bool cripple);
    void BlockNavigation(bool block);

private:
    void Enter(WindowState state);

    Panels m_Panels;
};

} // namespace mirabo
