#pragma once

#include <QObject>

class QKeyEvent;

namespace mirabo {

class Browser;
class DeckPanel;
class ItemMenu;

/// The main window's keys. They work whichever of its controls has the focus, and before that control sees them.
class KeyCommands : public QObject
{
    Q_OBJECT

public:
    /// Watches the window and every control that it has, now or later.
    KeyCommands(QWidget& window, Browser& browser, ItemMenu& menu, DeckPanel& deck);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Handle(const QKeyEvent& key);

    const QWidget& m_Window;
    Browser& m_Browser;
    ItemMenu& m_Menu;
    DeckPanel& m_Deck;
};

} // namespace mirabo
