#pragma once

#include "platform/InstanceLock.h"

#include <QLocalServer>

namespace mirabo {

/// Marks this process as the user's running console for as long as it lives, and lets a second start call it to the
/// front.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    /// A runtime folder that cannot be used is a NumberedError.
    SingleInstance();

    bool IsFirst() const { return m_InstanceAtom.IsHeld(); }

    /// Asks the console that is running to come to the front.
    void ActivatePrevInstance() const;

signals:
    void ActivationRequested();

private:
    platform::InstanceLock m_InstanceAtom;
    QString m_SocketPath;
    QLocalServer m_Server;
};

} // namespace mirabo
