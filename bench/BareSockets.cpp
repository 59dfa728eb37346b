#include "bench/BareSockets.h"

#include "bench/Report.h"

#include <QFile>

#include <thread>
#include <vector>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mirabo::bench {
namespace {

/// The two ends of a TCP connection over loopback.
struct Connection
{
    Connection()
    {
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* name = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;

        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        Require(bind(listener, name, size) == 0 && listen(listener, 1) == 0 &&
                    getsockname(listener, name, &size) == 0 && connect(Near, name, size) == 0,
                "a loopback connection");
        Far = accept(listener, nullptr, nullptr);
        close(listener);

        const int on = 1;
        for (const int end : {Near, Far})
            setsockopt(end, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    ~Connection()
    {
        close(Near);
        close(Far);
    }
    Q_DISABLE_COPY_MOVE(Connection)

    int Near = socket(AF_INET, SOCK_STREAM, 0);
    int Far = -1;
};

void CopyToEnd(int from, int to)
{
    std::vector<char> buffer(256 * 1024);
    for (ssize_t size = 0; (size = read(from, buffer.data(), buffer.size())) > 0;)
        Require(write(to, buffer.data(), size) == size, "the bare copy");
}

} // namespace

void BareCopy(const QString& from, const QString& to, Flush flush)
{
    const Connection connection;
    QFile source(from);
    QFile target(to);
    Require(source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly), "the bare copy's files");
    const std::jthread sender([&] {
        CopyToEnd(source.handle(), connection.Far);
        shutdown(connection.Far, SHUT_WR);
    });
    CopyToEnd(connection.Near, target.handle());
    Require(flush == Flush::No || fdatasync(target.handle()) == 0, "the flush to disk");
}

double BareRoundTripsMs(int count)
{
    const Connection connection;
    const std::jthread echo([&] { CopyToEnd(connection.Far, connection.Far); });
    const double ms = Milliseconds([&] {
        char message[5] = {};
        for (int trip = 0; trip < count; ++trip) {
            if (write(connection.Near, message, sizeof message) != sizeof message ||
                recv(connection.Near, message, sizeof message, MSG_WAITALL) != sizeof message)
                Require(false, "a bare round trip");
        }
    });
    shutdown(connection.Near, SHUT_WR);
    return ms;
}

} // namespace mirabo::bench
