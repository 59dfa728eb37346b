#pragma once

#include <QPixmap>

#include <functional>

namespace mirabo::platform {

/// Saves what is dragged into that folder, and says whether it did. It runs from the event loop, so it may wait.
using SaveIntoFolder = std::function<bool(const QString& folder)>;

/// Drags something that is not a local file yet, and returns when the button is released. If it is dropped on a file
/// manager's folder or on the desktop, save is called with that folder, later and from the event loop, and the file
/// manager hears whether it succeeded. It hears that it failed if the source has been destroyed by then.
void DragToFolder(QObject& source, const QPixmap& picture, SaveIntoFolder save);

/// What the source of a Direct Save tells the file manager.
enum class DirectSaveAnswer : char { Saved = 'S', Failed = 'E' };

/// Answers a file manager that asks for a save at that address: at once when it names no local file, otherwise once
/// save has run from the event loop, or the source has been destroyed first.
void AnswerDirectSave(QObject& source, const QByteArray& address, SaveIntoFolder save,
                      std::function<void(DirectSaveAnswer)> answer);

} // namespace mirabo::platform
