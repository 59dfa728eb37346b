#pragma once

#include "console/link/CardAccess.h"
#include "console/windows/Services.h"
#include "pipe/PipeMessenger.h"

class QWidget;

namespace mirabo {

/// The first argument that names something the console can put on the card; empty when there is none.
QString PickMountableFile(const QStringList& arguments);

/// Serves Hopper's pipe: copies the tape that a request names to the card, and mounts it.
class LaunchRequests : public QObject
{
    Q_OBJECT

public:
    /// A pipe that cannot be opened is a NumberedError.
    LaunchRequests(const Services& services, CardAccess& card, QWidget& mainWindow);

    void Stop() { m_Pipe.ClosePipe(); }

private:
    void Launch(const QString& commandLine);
    std::optional<QString> WhyNot(const QString& file) const;
    std::optional<QString> WhyNotOnTheCard() const;

    const Services& m_Services;
    CardAccess& m_Card;
    QWidget& m_MainWindow;
    PipeMessenger m_Pipe;
};

} // namespace mirabo
