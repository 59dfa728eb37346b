#include "bench/BareSockets.h"

#include "bench/Report.h"
#include "platform/FileDescriptor.h"
#include "tests/support/card/Protocol.h"

#include <QFile>

#include <vector>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mirabo::bench {
namespace {

using platform::FileDescriptor;

sockaddr_in Loopback(quint16 port)
{
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
}

FileDescriptor CreateSocket()
{
    FileDescriptor created(socket(AF_INET, SOCK_STREAM, 0));
    const int on = 1;
    setsockopt(created.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return created;
}

/// Serves one client on a thread of its own, and sets the port on which it listens.
std::jthread Serve(quint16& port, std::function<void(int client)> serve)
{
    FileDescriptor listener = CreateSocket();
    sockaddr_in address = Loopback(0);
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    Require(bind(listener.Get(), name, size) == 0 && listen(listener.Get(), 1) == 0 &&
                getsockname(listener.Get(), name, &size) == 0,
            "a loopback port");
    port = ntohs(address.sin_port);
    return std::jthread([listener = std::move(listener), serve = std::move(serve)] {
        serve(FileDescriptor(accept(listener.Get(), nullptr, nullptr)).Get());
    });
}

FileDescriptor ConnectTo(quint16 port)
{
    FileDescriptor client = CreateSocket();
    const sockaddr_in address = Loopback(port);
    Require(connect(client.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "a connection");
    return client;
}

void CopyToEnd(int from, int to)
{
    std::vector<char> buffer(256 * 1024);
    for (ssize_t size = 0; (size = read(from, buffer.data(), buffer.size())) > 0;)
        Require(write(to, buffer.data(), size) == size, "the bare copy");
}

bool Say(int peer, const QByteArray& message)
{
    return write(peer, message.data(), message.size()) == message.size();
}

bool Hear(int peer)
{
    char message[64];
    return read(peer, message, sizeof message) > 0;
}

} // namespace

void BareCopy(const QString& from, const QString& to, Flush flush)
{
    QFile source(from);
    QFile target(to);
    Require(source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly), "the bare copy's files");

    quint16 port = 0;
    const std::jthread sender = Serve(port, [&](int client) { CopyToEnd(source.handle(), client); });
    CopyToEnd(ConnectTo(port).Get(), target.handle());
    Require(flush == Flush::No || fdatasync(target.handle()) == 0, "the flush to disk");
}

BareCard::BareCard()
{
    m_Thread = Serve(m_Port, [ok = test::card::ResultLine(test::card::OK)](int client) {
        while (Hear(client) && Say(client, ok)) {
        }
    });
}

double BareRoundTripsMs(int count)
{
    const QByteArray stop = "\x1B\x08\r\n";
    const BareCard card;
    const FileDescriptor link = ConnectTo(card.Port());
    return Milliseconds([&] {
        for (int trip = 0; trip < count; ++trip)
            Require(Say(link.Get(), stop) && Hear(link.Get()), "a round trip");
    });
}

} // namespace mirabo::bench
