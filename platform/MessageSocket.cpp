#include "platform/MessageSocket.h"

#include "platform/NumberedError.h"
#include "platform/UserFolders.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

// A name is two files: the socket, and an owner file that the listener keeps locked and that holds its suggested wait.
// The lock dies with the process, so it tells a listener that is busy from the remains of one that was killed.
namespace mirabo::platform {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds ConnectRetryInterval(4);
constexpr char OwnerFileSuffix[] = ".owner";

PipeResult LastFailure()
{
    switch (errno) {
    case EACCES:
    case EPERM:
        return PipeResult::AccessDenied;
    case EPIPE:
    case ECONNRESET:
        return PipeResult::BrokenPipe;
    default:
        return PipeResult::SystemFailure;
    }
}

template <typename Call>
auto Uninterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

PipeResult FindSocketPath(const QString& name, QByteArray& path)
{
    try {
        // With "/" and "." escaped, no name leaves the folder or meets another name's owner file.
        path = QFile::encodeName(RuntimeFolder()) + '/' + name.toUtf8().toPercentEncoding("#", ".");
    } catch (const NumberedError&) {
        return PipeResult::AccessDenied;
    }
    const bool fits = std::size_t(path.size()) < sizeof(sockaddr_un::sun_path);
    return fits && !name.isEmpty() ? PipeResult::Success : PipeResult::InvalidName;
}

FileDescriptor NewSocket()
{
    return FileDescriptor(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

/// Applies connect or bind.
bool AtAddress(int (*call)(int, const sockaddr*, socklen_t), const FileDescriptor& socket, const QByteArray& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    return call(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool HasEvent(const FileDescriptor& socket, short event)
{
    pollfd request = {socket.Get(), event, 0};
    return Uninterrupted([&] { return ::poll(&request, 1, 0); }) > 0;
}

bool PeerIsSameUser(const FileDescriptor& socket)
{
    ucred peer = {};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

struct flock WholeFileLock()
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return lock;
}

/// Nothing when no listener holds the name.
std::optional<milliseconds> ReadSuggestedWait(const QByteArray& socketPath)
{
    QFile file(QFile::decodeName(socketPath + OwnerFileSuffix));
    struct flock lock = WholeFileLock();
    if (!file.open(QIODevice::ReadOnly) || ::fcntl(file.handle(), F_OFD_GETLK, &lock) != 0 || lock.l_type == F_UNLCK)
        return std::nullopt;
    return milliseconds(file.readAll().toInt());
}

} // namespace

PipeResult MessageSocket::Connect(const QString& name, std::optional<milliseconds> wait)
{
    QByteArray path;
    if (const PipeResult result = FindSocketPath(name, path); result != PipeResult::Success)
        return result;
    FileDescriptor socket = NewSocket();
    if (!socket)
        return LastFailure();

    const auto start = std::chrono::steady_clock::now();
    while (!AtAddress(::connect, socket, path)) {
        if (errno != ENOENT && errno != ECONNREFUSED && errno != EAGAIN)
            return LastFailure();
        const std::optional<milliseconds> suggestedWait = ReadSuggestedWait(path);
        if (!suggestedWait)
            return PipeResult::NobodyListens;
        const milliseconds limit = wait.value_or(*suggestedWait);
        if (limit.count() >= 0 && std::chrono::steady_clock::now() - start >= limit)
            return PipeResult::TimedOut;
        std::this_thread::sleep_for(ConnectRetryInterval);
    }
    if (::fcntl(socket.Get(), F_SETFL, ::fcntl(socket.Get(), F_GETFL) & ~O_NONBLOCK) != 0)
        return LastFailure();
    m_Socket = std::move(socket);
    return PipeResult::Success;
}

PipeResult MessageSocket::Send(QByteArrayView message)
{
    if (Uninterrupted([&] { return ::send(m_Socket.Get(), message.data(), message.size(), MSG_NOSIGNAL); }) >= 0)
        return PipeResult::Success;
    return errno == EAGAIN ? PipeResult::Busy : LastFailure();
}

PipeResult MessageSocket::Receive(QByteArray& message, qsizetype limit)
{
    QByteArray buffer(limit, Qt::Uninitialized);
    const qsizetype length =
        Uninterrupted([&] { return ::recv(m_Socket.Get(), buffer.data(), buffer.size(), MSG_TRUNC); });
    if (length < 0)
        return errno == EAGAIN ? PipeResult::NoData : LastFailure();
    // An empty message and the end of the connection read alike.
    if (length == 0 && HasEvent(m_Socket, POLLRDHUP))
        return PipeResult::BrokenPipe;
    message = buffer.left(length);
    return length > limit ? PipeResult::MoreData : PipeResult::Success;
}

MessageListener::~MessageListener()
{
    Close();
}

PipeResult MessageListener::Open(const QString& name, milliseconds suggestedWait)
{
    Close();
    if (const PipeResult result = FindSocketPath(name, m_Path); result != PipeResult::Success)
        return result;
    FileDescriptor file(
        ::open((m_Path + OwnerFileSuffix).constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file)
        return LastFailure();
    struct flock lock = WholeFileLock();
    if (::fcntl(file.Get(), F_OFD_SETLK, &lock) != 0)
        return errno == EAGAIN ? PipeResult::Busy : LastFailure();
    const QByteArray text = QByteArray::number(suggestedWait.count());
    if (::ftruncate(file.Get(), 0) != 0 || ::write(file.Get(), text.constData(), text.size()) != text.size())
        return LastFailure();
    m_OwnerFile = std::move(file);
    return PipeResult::Success;
}

void MessageListener::Close()
{
    if (m_OwnerFile)
        ::unlink(m_Path.constData());
    m_Entrance = {};
    m_OwnerFile = {};
}

// Each admission is a socket of its own, whose backlog of 0 holds exactly one connection.
PipeResult MessageListener::Admit()
{
    if (!m_OwnerFile)
        return PipeResult::InvalidName;
    ::unlink(m_Path.constData());
    FileDescriptor entrance = NewSocket();
    if (!entrance || !AtAddress(::bind, entrance, m_Path) || ::listen(entrance.Get(), 0) != 0)
        return LastFailure();
    m_Entrance = std::move(entrance);
    return PipeResult::Success;
}

PipeResult MessageListener::Accept(MessageSocket& client)
{
    if (!HasEvent(m_Entrance, POLLIN))
        return PipeResult::NoClientYet;
    const FileDescriptor entrance = std::move(m_Entrance);
    // Accepting frees the backlog, and nobody may slip in behind.
    ::shutdown(entrance.Get(), SHUT_RD);
    FileDescriptor socket(::accept4(entrance.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!socket)
        return LastFailure();
    if (!PeerIsSameUser(socket))
        return PipeResult::AccessDenied;
    client.m_Socket = std::move(socket);
    return PipeResult::Success;
}

} // namespace mirabo::platform
