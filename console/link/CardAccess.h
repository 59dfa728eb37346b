#pragma once

#include "console/link/Protocol.h"

#include <QList>

namespace mirabo {

/// The symbol that the deck shows. The numbers are those of the pictures.
enum class TapeStatus { FastForward = 101, Play = 102, Record = 103, Rewind = 104, Stop = 105, Eject = 106 };

/// The main window's public operations, which the windows of the catalog and the tools ask of it, and its own classes
/// where they need another's work. Each forwards to the class that does the work, or runs one exchange with the card.
/// Those that wait keep the event loop running, and end when the link ends or the program quits.
class CardAccess
{
public:
    virtual ~CardAccess() = default;

    /// ERR_TIMEOUT when the card is not connected or does not answer in time.
    virtual ResultCode SendCommandWithTimeout(Command command, const QByteArray& parameter = {}) = 0;
    /// No window waits for an event through these two today.
    virtual ResultCode WaitForEvent(EventCode event) = 0;
    virtual ResultCode WaitForEventWithTimeout(const QList<EventCode>& events) = 0;

    virtual void RefreshDirList() = 0;
    virtual void SetCurrDirToPath(const QByteArray& oemPath) = 0;
    virtual bool MountFileByName(const QByteArray& oemName) = 0;

    /// The file to upload in place of this one; empty when there is none.
    virtual QString ConvertFile(QString& path, bool fastTurbo) = 0;
    /// Converts the file and sends it to the current folder; the path becomes that of what was sent.
    /// Tells the user of any failure.
    virtual bool UploadFile(QString& path, bool showDialog, bool fastTurbo) = 0;

    virtual void SetTapeStatus(TapeStatus status) = 0;
    virtual void CrippleContextMenu(bool cripple) = 0;
    virtual void BlockNavigation(bool block) = 0;

protected:
    friend class WindowLock;
    virtual void LockWindow() = 0;
    virtual void UnlockWindow() = 0;
};

/// Keeps the user's hands off the main window while it lives. Locks may overlap, and the window can still be closed.
class WindowLock
{
public:
    explicit WindowLock(CardAccess& card)
        : m_Card(card)
    {
        m_Card.LockWindow();
    }
    ~WindowLock() { m_Card.UnlockWindow(); }
    Q_DISABLE_COPY_MOVE(WindowLock)

private:
    CardAccess& m_Card;
};

} // namespace mirabo
