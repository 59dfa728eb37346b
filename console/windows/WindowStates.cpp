#include "console/windows/WindowStates.h"

#include "console/catalog/windows/GameInfoPanel.h"
#include "console/link/CardConnection.h"
#include "console/windows/ActivityPanel.h"
#include "console/windows/Browser.h"
#include "console/windows/HeaderPanel.h"
#include "console/windows/ItemMenu.h"
#include "console/windows/TapeDeck.h"

namespace mirabo {

WindowStates::WindowStates(const CardConnection& connection, const Panels& panels)
    : m_Panels(panels)
{
    connect(&connection, &CardConnection::StateChanged, this, &WindowStates::Enter);
    connect(&panels.TapeDeck, &TapeDeck::CrippleContextMenuRequested, this, &WindowStates::CrippleContextMenu);
    connect(&panels.TapeDeck, &TapeDeck::BlockNavigationRequested, this, &WindowStates::BlockNavigation);
}

void WindowStates::CrippleContextMenu(bool cripple)
{
    m_Panels.ItemMenu.CrippleContextMenu(cripple);
}

void WindowStates::BlockNavigation(bool block)
{
    m_Panels.BrowserPanel.BlockNavigation(block);
}

/// Every state goes through the panels in one order, from the deck's keys to the header.
void WindowStates::Enter(WindowState state)
{
    m_Panels.TapeDeck.Show(state);
    m_Panels.ItemMenu.Show(state);
    m_Panels.BrowserPanel.Show(state);
    m_Panels.Browser.Show(state);
    m_Panels.DeckPanel.Show(state);
    m_Panels.ActivityPanel.Show(state);
    m_Panels.GameInfoPanel.Show(state);
    m_Panels.HeaderPanel.Show(state);
}

} // namespace mirabo
