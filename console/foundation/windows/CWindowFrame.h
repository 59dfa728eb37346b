#pragma once

#include <QPointer>
#include <QSet>
#include <QWidget>

namespace mirabo {

/// Changes the frame of a top-level window that exists already. The window manager draws the frame, so each property
/// is a wish that it may overrule. Without a client, writes do nothing and reads give false.
class CWindowFrame : public QObject
{
    Q_OBJECT

public:
    enum class MenuItem { Size = 0xF000, Move = 0xF010, Minimize = 0xF020, Maximize = 0xF030, Close = 0xF060 };

    using QObject::QObject;

    QWidget* Client() const { return m_Client; }
    /// Anything but a top-level window leaves the frame without a client.
    void SetClient(QWidget* window);
    WId hWnd() const { return m_Client ? m_Client->winId() : 0; }

    /// Dragging the window's background moves the window.
    bool AutoDrag() const { return m_AutoDrag; }
    void SetAutoDrag(bool on) { m_AutoDrag = on; }

    /// A right click on the window's background opens the system menu.
    bool AutoSysMenu() const { return m_AutoSysMenu; }
    void SetAutoSysMenu(bool on) { m_AutoSysMenu = on; }

    bool ControlBox() const { return HasHint(Qt::WindowSystemMenuHint); }
    void SetControlBox(bool on);
    bool MaxButton() const { return HasHint(Qt::WindowMaximizeButtonHint); }
    void SetMaxButton(bool on);
    bool MinButton() const { return HasHint(Qt::WindowMinimizeButtonHint); }
    void SetMinButton(bool on);
    bool Moveable() const { return m_Client && !m_DisabledItems.contains(MenuItem::Move); }
    void SetMoveable(bool on) { EnableMenuItem(MenuItem::Move, on); }
    bool Sizeable() const;
    void SetSizeable(bool on);
    bool ShowInTaskbar() const;
    void SetShowInTaskbar(bool on);
    bool Titlebar() const { return m_Client && !HasHint(Qt::FramelessWindowHint); }
    void SetTitlebar(bool on) { SetHint(Qt::FramelessWindowHint, !on); }
    bool ToolWindow() const { return m_Client && m_Client->windowType() == Qt::Tool; }
    void SetToolWindow(bool on);
    bool TopMost() const { return HasHint(Qt::WindowStaysOnTopHint); }
    void SetTopMost(bool on);
    bool WhatsThisButton() const { return HasHint(Qt::WindowContextHelpButtonHint); }
    void SetWhatsThisButton(bool on) { SetHint(Qt::WindowContextHelpButtonHint, on); }

    void EnableMenuItem(MenuItem item, bool enabled);
    void RemoveMenuItem(MenuItem item);

    /// No program can open the window manager's menu, so this is one of our own with the same entries.
    void ShowSysMenu(int x, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HasHint(Qt::WindowType hint) const { return m_Client && m_Client->windowFlags().testFlag(hint); }
    void SetHint(Qt::WindowType hint, bool on);
    void Redraw(Qt::WindowFlags flags);
    void Run(MenuItem item);

    QPointer<QWidget> m_Client;
    QSet<MenuItem> m_DisabledItems;
    QSet<MenuItem> m_RemovedItems;
    bool m_AutoDrag = false;
    bool m_AutoSysMenu = false;
};

} // namespace mirabo
