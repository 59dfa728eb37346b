#include "console/windows/WindowStates.h"

#include "console/catalog/windows/GameInfoPanel.h"
#include "console/link/CardConnection.h"
#include "console/windows/ActivityPanel.h"
#include "console/windows/Browser.h"
#include "console/windows/HeaderPanel.h"
#include "console/windows/ItemMenu.h"
#include "console/windows/TapeDeck.h"

namespace mirabo {

WindowStates::WindowStates(CardConnection& connection, const Panels& panels)
    : m_Panels(panels)
{
    connect(&connection, &CardConnection::StateChanged, this, &WindowStates::Enter);
    connect(&panels.Transport, &TapeDeck::CrippleContextMenuRequested, this, &WindowStates::CrippleContextMenu);
    connect(&panels.Transport, &TapeDeck::BlockNavigationRequested, this, &WindowStates::BlockNavigation);
}

void WindowStates::CrippleContextMenu(bool cripple)
{
    m_Panels.Menu.CrippleContextMenu(cripple);
}

void WindowStates::BlockNavigation(bool block)
{
    m_Panels.Browser.BlockNavigation(block);
}

/// Every state goes through the panels in one order, from the deck's keys to the header.
void WindowStates::Enter(WindowState state)
{
    m_Panels.Transport.Show(state);
    m_Panels.Menu.Show(state);
    m_Panels.Browser.Show(state);
    m_Panels.Folders.Show(state);
    m_Panels.Deck.Show(state);
    m_Panels.Activity.Show(state);
    m_Panels.GameInfo.Show(state);
    m_Panels.Header.Show(state);
}

} // namespace mirabo
