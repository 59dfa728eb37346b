#include "console/foundation/windows/CWindowFrame.h"

#include "console/foundation/Language.h"
#include "console/foundation/windows/WindowHelpers.h"

#include <QMenu>
#include <QMouseEvent>
#include <QWindow>

namespace mirabo {

void CWindowFrame::SetClient(QWidget* window)
{
    if (m_Client)
        m_Client->removeEventFilter(this);
    m_Client = window && window->isWindow() ? window : nullptr;
    m_DisabledItems.clear();
    m_RemovedItems.clear();
    if (m_Client)
        m_Client->installEventFilter(this);
}

void CWindowFrame::SetControlBox(bool on)
{
    if (!m_Client)
        return;
    // Qt puts the menu back as long as the frame has any button.
    const Qt::WindowFlags box = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const Qt::WindowFlags buttons = Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint;
    const Qt::WindowFlags flags = m_Client->windowFlags() | Qt::CustomizeWindowHint;
    Redraw(on ? flags | box : flags & ~(box | buttons));
}

void CWindowFrame::SetMaxButton(bool on)
{
    SetHint(Qt::WindowMaximizeButtonHint, on);
    EnableMenuItem(MenuItem::Maximize, on);
}

void CWindowFrame::SetMinButton(bool on)
{
    SetHint(Qt::WindowMinimizeButtonHint, on);
    EnableMenuItem(MenuItem::Minimize, on);
}

bool CWindowFrame::Sizeable() const
{
    return m_Client && m_Client->minimumSize() != m_Client->maximumSize();
}

void CWindowFrame::SetSizeable(bool on)
{
    if (!m_Client)
        return;
    EnableMenuItem(MenuItem::Size, on);
    if (on) {
        m_Client->setMinimumSize(m_Client->minimumSizeHint().expandedTo({0, 0}));
        m_Client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        m_Client->setFixedSize(m_Client->size());
    }
}

bool CWindowFrame::ShowInTaskbar() const
{
    return m_Client && !m_Client->testAttribute(Qt::WA_X11NetWmWindowTypeUtility);
}

void CWindowFrame::SetShowInTaskbar(bool on)
{
    if (!m_Client)
        return;
    // Taskbars leave out utility windows, and look at a window's type only as it appears.
    const bool visible = m_Client->isVisible();
    m_Client->hide();
    m_Client->setAttribute(Qt::WA_X11NetWmWindowTypeUtility, !on);
    m_Client->setVisible(visible);
}

void CWindowFrame::SetToolWindow(bool on)
{
    if (m_Client)
        Redraw((m_Client->windowFlags() & ~Qt::WindowType_Mask) | (on ? Qt::Tool : Qt::Window));
}

void CWindowFrame::SetTopMost(bool on)
{
    if (m_Client)
        mirabo::SetTopMost(*m_Client, on);
}

void CWindowFrame::SetHint(Qt::WindowType hint, bool on)
{
    if (m_Client)
        Redraw((m_Client->windowFlags() | Qt::CustomizeWindowHint).setFlag(hint, on));
}

/// Qt hides a window whose flags change.
void CWindowFrame::Redraw(Qt::WindowFlags flags)
{
    const bool visible = m_Client->isVisible();
    m_Client->setWindowFlags(flags);
    if (visible)
        m_Client->show();
}

void CWindowFrame::EnableMenuItem(MenuItem item, bool enabled)
{
    if (enabled)
        m_DisabledItems.remove(item);
    else
        m_DisabledItems.insert(item);
    if (item == MenuItem::Close && !m_RemovedItems.contains(item))
        SetHint(Qt::WindowCloseButtonHint, enabled);
}

void CWindowFrame::RemoveMenuItem(MenuItem item)
{
    if (item == MenuItem::Minimize)
        SetMinButton(false);
    else if (item == MenuItem::Maximize)
        SetMaxButton(false);
    else
        EnableMenuItem(item, false);
    m_RemovedItems.insert(item);
}

void CWindowFrame::ShowSysMenu(int x, int y)
{
    constexpr std::pair<MenuItem, TextId> Entries[] = {{MenuItem::Move, TextId::MenuMove},
                                                       {MenuItem::Size, TextId::MenuSize},
                                                       {MenuItem::Minimize, TextId::MenuMinimise},
                                                       {MenuItem::Maximize, TextId::MenuMaximise},
                                                       {MenuItem::Close, TextId::Close}};
    if (!ControlBox())
        return;

    auto* menu = CreateNamed<QMenu>("SystemMenu", m_Client.data());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& [item, text] : Entries) {
        if (m_RemovedItems.contains(item))
            continue;
        if (item == MenuItem::Close)
            menu->addSeparator();
        QAction* action = menu->addAction(GetLangString(text), this, [this, chosen = item] { Run(chosen); });
        action->setEnabled(!m_DisabledItems.contains(item));
    }
    menu->popup({x, y});
}

void CWindowFrame::Run(MenuItem item)
{
    if (!m_Client || !m_Client->windowHandle())
        return;
    switch (item) {
    case MenuItem::Move:
        m_Client->windowHandle()->startSystemMove();
        break;
    case MenuItem::Size:
        m_Client->windowHandle()->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
        break;
    case MenuItem::Minimize:
        m_Client->showMinimized();
        break;
    case MenuItem::Maximize:
        m_Client->showMaximized();
        break;
    case MenuItem::Close:
        m_Client->close();
        break;
    }
}

bool CWindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool pressed = event->type() == QEvent::MouseButtonPress;
        if (pressed && mouse->button() == Qt::LeftButton && m_AutoDrag && Moveable()) {
            Run(MenuItem::Move);
        } else if (!pressed && mouse->button() == Qt::RightButton && m_AutoSysMenu) {
            const QPoint position = mouse->globalPosition().toPoint();
            ShowSysMenu(position.x(), position.y());
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mirabo
