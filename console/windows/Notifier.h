#pragma once

#include "console/foundation/Settings.h"
#include "console/link/CardLink.h"

class QNetworkAccessManager;

namespace mirabo {

/// The Telegram Bot API request that announces the tape. It holds the bot's token, so it is never logged or shown.
QUrl NotificationUrl(const Settings& settings, const QString& tapeName, QTime time);

/// Sends a Telegram message when the card reports a tape's name, if the settings name a bot and a chat.
/// Nobody waits for the answer, and a failure is silent.
class Notifier : public QObject
{
    Q_OBJECT

public:
    Notifier(CardLink& link, const Settings& settings);

private:
    void Send();

    const Settings& m_Settings;
    QString m_NotificationText;
    QTimer m_Timer;
    QNetworkAccessManager* m_Network = nullptr;
};

} // namespace mirabo
