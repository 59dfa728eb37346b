#include "tests/support/HttpsServer.h"

#include <QProcess>
#include <QSslKey>

#include <stdexcept>

namespace mirabo::test {
namespace {

constexpr QByteArrayView EndOfHeaders = "\r\n\r\n";

/// A key and its self-signed certificate, as PEM.
QByteArray MakeIdentity(const QString& address)
{
    QProcess openssl;
    openssl.start("openssl", QString("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                                     "-keyout - -subj /CN=%1 -addext subjectAltName=IP:%1")
                                 .arg(address)
                                 .split(' '));
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        throw std::runtime_error("openssl made no certificate: " + openssl.readAllStandardError().toStdString());
    return openssl.readAllStandardOutput();
}

HttpRequest ParseRequest(const QByteArray& head)
{
    QByteArrayList lines = head.trimmed().split('\n');
    HttpRequest request;
    request.Line = lines.takeFirst().trimmed();
    request.Path = request.Line.split(' ').value(1).split('?').value(0);
    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        request.Headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    return request;
}

} // namespace

QByteArray HttpResponse(int status, const QByteArray& body, const QByteArrayList& headers)
{
    const QByteArrayList head = QByteArrayList{"HTTP/1.1 " + QByteArray::number(status) + " Status",
                                               "Content-Length: " + QByteArray::number(body.size())} +
                                headers;
    return head.join("\r\n") + EndOfHeaders.toByteArray() + body;
}

HttpsServer::HttpsServer(Certificate certificate)
{
    const QByteArray identity = MakeIdentity(certificate == Certificate::ForAnotherHost ? "127.0.0.2" : "127.0.0.1");
    QSslConfiguration own = m_SavedDefaults;
    own.setLocalCertificate(QSslCertificate(identity));
    own.setPrivateKey(QSslKey(identity, QSsl::Ec));
    own.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_Server.setSslConfiguration(own);

    if (certificate != Certificate::Untrusted) {
        QSslConfiguration trusting = m_SavedDefaults;
        trusting.addCaCertificate(own.localCertificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
    }

    QObject::connect(&m_Server, &QTcpServer::pendingConnectionAvailable, [this] {
        QTcpSocket* client = m_Server.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [this, client] { Receive(*client); });
        Receive(*client);
    });
    if (!m_Server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("The HTTPS server cannot listen: " + m_Server.errorString().toStdString());
}

HttpsServer::~HttpsServer()
{
    QSslConfiguration::setDefaultConfiguration(m_SavedDefaults);
}

QString HttpsServer::Host() const
{
    return "127.0.0.1:" + QString::number(m_Server.serverPort());
}

void HttpsServer::Receive(QTcpSocket& client)
{
    const qsizetype end = client.peek(client.bytesAvailable()).indexOf(EndOfHeaders);
    if (end < 0)
        return;
    const HttpRequest request = ParseRequest(client.read(end + EndOfHeaders.size()));
    Requests += request;
    const std::optional<QByteArray> wrongAnswer = Misbehave ? Misbehave(request) : std::nullopt;
    client.write(wrongAnswer ? *wrongAnswer : Serve(request));
}

QByteArray HttpsServer::Serve(const HttpRequest& request) const
{
    if (!Files.contains(request.Path))
        return HttpResponse(404);
    const QByteArray file = Files[request.Path];
    if (!request.Headers.contains("range"))
        return HttpResponse(200, file);

    const QByteArrayList bounds = request.Headers["range"].split('=').value(1).split('-');
    const qint64 first = bounds.value(0).toLongLong();
    const qint64 last = std::min<qint64>(bounds.value(1).toLongLong(), file.size() - 1);
    if (first > last)
        return HttpResponse(416, {}, {"Content-Range: bytes */" + QByteArray::number(file.size())});
    const QString range = QString("Content-Range: bytes %1-%2/%3").arg(first).arg(last).arg(file.size());
    return HttpResponse(206, file.mid(first, last - first + 1), {range.toLatin1()});
}

} // namespace mirabo::test
