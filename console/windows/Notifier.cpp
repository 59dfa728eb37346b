#include "console/windows/Notifier.h"

#include "console/foundation/Language.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTime>

namespace mirabo {

QUrl NotificationUrl(const Settings& settings, const QString& tapeName, QTime time)
{
    const QString text = time.toString("HH:mm:ss") + " - " + tapeName + GetLangString(TextId::NotificationSuffix);

    QUrl url;
    url.setScheme("https");
    url.setAuthority(settings.TelegramHost);
    url.setPath("/bot" + QUrl::toPercentEncoding(settings.TelegramToken, ":") + "/sendMessage", QUrl::StrictMode);
    url.setQuery("chat_id=" + QUrl::toPercentEncoding(settings.TelegramChatId) +
                     "&text=" + QUrl::toPercentEncoding(text),
                 QUrl::StrictMode);
    return url;
}

Notifier::Notifier(CardLink& link, const Settings& settings)
    : m_Settings(settings)
{
    constexpr int DelayMs = 100;

    m_Timer.setObjectName("Timer7");
    m_Timer.setSingleShot(true);
    m_Timer.setInterval(DelayMs);
    m_Timer.callOnTimeout(this, &Notifier::Send);
    link.Subscribe<TapeName>(this, [this](const TapeName& tape) {
        m_NotificationText = tape.Name;
        m_Timer.start();
    });
}

void Notifier::Send()
{
    constexpr int TimeLimitMs = 15'000;

    if (m_Settings.TelegramToken.isEmpty() || m_Settings.TelegramChatId.isEmpty())
        return;
    // Made on first use: it loads the TLS library, which most runs never need.
    if (!m_Network)
        m_Network = new QNetworkAccessManager(this);

    QNetworkReply* reply =
        m_Network->get(QNetworkRequest(NotificationUrl(m_Settings, m_NotificationText, QTime::currentTime())));
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QTimer::singleShot(TimeLimitMs, reply, &QNetworkReply::abort);
}

} // namespace mirabo
