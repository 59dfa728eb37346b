#pragma once

#include <QHash>
#include <QSslConfiguration>
#include <QSslServer>

#include <functional>
#include <optional>

namespace mirabo::test {

struct HttpRequest
{
    QByteArray Line;                       ///< "GET /path?query HTTP/1.1"
    QByteArray Path;                       ///< Without the query.
    QHash<QByteArray, QByteArray> Headers; ///< By their names in lower case.
};

/// A whole response. Each header is a line without its end; the length is added.
QByteArray HttpResponse(int status, const QByteArray& body = {}, const QByteArrayList& headers = {});

/// A web server on loopback, running in the test's own event loop. Its certificate is made on the spot, and only this
/// process trusts it, for as long as the server lives.
class HttpsServer
{
public:
    enum class Certificate { Trusted, Untrusted, ForAnotherHost };

    explicit HttpsServer(Certificate certificate = Certificate::Trusted);
    ~HttpsServer();
    Q_DISABLE_COPY_MOVE(HttpsServer)

    /// "127.0.0.1:port"
    QString Host() const;
    QString Url(const QString& path = {}) const { return "https://" + Host() + path; }

    /// By path, such as "/update/latest.dat". Ranges are honoured; any other path is answered with 404.
    QHash<QByteArray, QByteArray> Files;
    QList<HttpRequest> Requests;

    /// The bytes that it returns are sent in place of the right answer, so that too few of them, or none, stall the
    /// client. With std::nullopt the request is served as usual.
    std::function<std::optional<QByteArray>(const HttpRequest&)> Misbehave;

private:
    void Receive(QTcpSocket& client);
    QByteArray Serve(const HttpRequest& request) const;

    QSslConfiguration m_SavedDefaults = QSslConfiguration::defaultConfiguration();
    QSslServer m_Server;
};

} // namespace mirabo::test
