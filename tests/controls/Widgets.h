#pragma once

// What the tests of all the controls do to a widget.

#include "tests/support/Testing.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace mirabo::test {

inline void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(Eventually([&] { return window.isActiveWindow(); }));
}

/// Unlike QTest::mouseMove, this says which buttons are held and leaves the real pointer alone.
inline void MoveMouse(QWidget* widget, QPoint position, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

inline void LeaveWithMouse(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

/// The colour that the widget shows there, as "#rrggbb".
inline QString PixelAt(QWidget* widget, int x, int y)
{
    return widget->grab().toImage().pixelColor(x, y).name();
}

/// The names of the signals that were raised, in order.
class EventLog
{
public:
    template <typename Sender, typename Signal>
    void Watch(Sender& sender, Signal signal, const QString& name)
    {
        QObject::connect(&sender, signal, &m_Context, [this, name] { m_Names.append(name); });
    }

    /// What was raised since the last call, separated by spaces.
    QString Take() { return std::exchange(m_Names, {}).join(u' '); }

private:
    QStringList m_Names;
    QObject m_Context;
};

} // namespace mirabo::test
