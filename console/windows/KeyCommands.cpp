#include "console/windows/KeyCommands.h"

#include "console/windows/DeckPanel.h"
#include "console/windows/ItemMenu.h"

#include <QApplication>
#include <QKeyEvent>

namespace mirabo {

KeyCommands::KeyCommands(QWidget& window, Browser& browser, ItemMenu& menu, DeckPanel& deck)
    : m_Window(window)
    , m_Browser(browser)
    , m_Menu(menu)
    , m_Deck(deck)
{
    // A key goes to the control that has the focus, and the application sees it before that control does.
    QApplication::instance()->installEventFilter(this);
}

bool KeyCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != &m_Window)
        return false;
    // The deck is disabled exactly while the whole window is.
    return m_Deck.isEnabled() && Handle(*static_cast<QKeyEvent*>(event));
}

bool KeyCommands::Handle(const QKeyEvent& key)
{
    // In the order of DeckButton.
    static const QStringList transportKeys = {"R", "p", "r", "f", "s", "e"};

    if (key.isAutoRepeat() || key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;

    if (key.key() == Qt::Key_Delete && key.modifiers().testFlag(Qt::ShiftModifier))
        m_Menu.DeleteSelectedItems();
    else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        m_Browser.OpenSelectedItem();
    else if (key.text() == "P")
        m_Menu.AddToFavorites();
    else if (const qsizetype index = transportKeys.indexOf(key.text()); index >= 0)
        m_Deck.Press(static_cast<DeckButton>(index));
    else
        return false;
    return true;
}

} // namespace mirabo
