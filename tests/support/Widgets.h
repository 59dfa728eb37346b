#pragma once

#include <QWidget>

#include <functional>
#include <stdexcept>

// Drives windows as a user does, finding their controls by object name.
namespace mirabo::test {

template <typename Control = QWidget>
Control& Find(const QObject& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name);
    if (!control)
        throw std::runtime_error("There is no control " + name.toStdString());
    return *control;
}

/// What a label, a button or a text box shows.
QString TextOf(const QObject& window, const QString& name);

void Click(const QObject& window, const QString& name);

/// Replaces the text of a text box by typing.
void Type(const QObject& window, const QString& name, const QString& text);

/// The visible window of that name, or null.
QWidget* VisibleWindow(const QString& name);

/// Runs open, which leads to the modal dialog of that name, and drives the dialog while it is shown.
/// A dialog that is still open afterwards is closed; one that never appears fails the test.
void InDialog(const QString& name, const std::function<void()>& open, const std::function<void(QWidget&)>& drive);

} // namespace mirabo::test
