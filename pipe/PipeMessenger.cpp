#include "pipe/PipeMessenger.h"

#include "pipe/PipeServer.h"
#include "platform/NumberedError.h"

#include <QPointer>
#include <QSysInfo>

#include <cstring>

namespace mirabo {
namespace {

constexpr char ErrorSource[] = "PipeMessenger";
constexpr int DefaultServerTimeoutMs = 250;
constexpr qsizetype NetBiosNameLength = 15;

void Require(bool condition, const char* rule)
{
    if (!condition)
        throw NumberedError(ErrorNumber::InvalidArgument, ErrorSource, rule);
}

bool IsFromOneTo(int largest, int value)
{
    return value >= 1 && value <= largest;
}

PipeResult Transact(platform::MessageSocket& socket, const QByteArray& request, QByteArray& response)
{
    const PipeResult result = socket.Send(request);
    return result == PipeResult::Success ? socket.Receive(response, response.size()) : result;
}

} // namespace

PipeMessenger::PipeMessenger(QObject* parent)
    : QObject(parent)
    , m_ComputerName(QSysInfo::machineHostName().section('.', 0, 0).left(NetBiosNameLength).toUpper())
{}

PipeMessenger::~PipeMessenger()
{
    ClosePipe();
}

QString PipeMessenger::Copyright()
{
    return "PipeMessenger: requests and responses over a named pipe\r\nCopyright the authors of MIRABO Console";
}

PipeState PipeMessenger::State() const
{
    return m_PipeServer ? PipeState::Listening : m_Client.IsOpen() ? PipeState::Open : PipeState::Free;
}

void PipeMessenger::RequireFreeForChange() const
{
    Require(State() == PipeState::Free, "Can only be changed while State = pstFree");
}

template <typename Value>
void PipeMessenger::Change(const char* key, Value& property, const Value& value, bool valid, const char* rule)
{
    RequireFreeForChange();
    Require(valid, rule);
    property = value;
    emit PropertyChanged(key);
}

void PipeMessenger::SetMaxClients(int count)
{
    Change("MaxClients", m_Properties.MaxClients, count, IsFromOneTo(UnlimitedClients, count),
           "MaxClients must be from 1 to 255 (unlimited)");
}

void PipeMessenger::SetMaxRequest(int bytes)
{
    Change("MaxRequest", m_Properties.MaxRequest, bytes, IsFromOneTo(LargestMessage, bytes),
           "MaxRequest must be from 1 to 65536");
}

void PipeMessenger::SetMaxResponse(int bytes)
{
    Change("MaxResponse", m_Properties.MaxResponse, bytes, IsFromOneTo(LargestMessage, bytes),
           "MaxResponse must be from 1 to 65536");
}

void PipeMessenger::SetMultiPoll(bool multiPoll)
{
    Change("MultiPoll", m_Properties.MultiPoll, multiPoll);
}

void PipeMessenger::SetPipeName(const QString& name)
{
    Change("PipeName", m_Properties.PipeName, name, !name.contains('\\') && !name.contains(QChar::Null),
           R"(Cannot contain "\" or NUL characters)");
}

void PipeMessenger::SetServer(const QString& computer)
{
    Change("Server", m_Properties.Server, computer);
}

void PipeMessenger::SetTimeout(int milliseconds)
{
    Change("Timeout", m_Properties.Timeout, milliseconds);
}

void PipeMessenger::ReadProperties(const QVariantMap& bag)
{
    RequireFreeForChange();
    const Properties defaults;
    m_Properties = {.MaxClients = bag.value("MaxClients", defaults.MaxClients).toInt(),
                    .MaxRequest = bag.value("MaxRequest", defaults.MaxRequest).toInt(),
                    .MaxResponse = bag.value("MaxResponse", defaults.MaxResponse).toInt(),
                    .MultiPoll = bag.value("MultiPoll", defaults.MultiPoll).toBool(),
                    .PipeName = bag.value("PipeName", defaults.PipeName).toString(),
                    .Server = bag.value("Server", defaults.Server).toString(),
                    .Timeout = bag.value("Timeout", defaults.Timeout).toInt()};
}

QVariantMap PipeMessenger::WriteProperties() const
{
    return {{"MaxClients", MaxClients()}, {"MaxRequest", MaxRequest()}, {"MaxResponse", MaxResponse()},
            {"MultiPoll", MultiPoll()},   {"PipeName", PipeName()},     {"Server", Server()},
            {"Timeout", Timeout()}};
}

void PipeMessenger::ClosePipe()
{
    m_Client.Close();
    const std::shared_ptr<PipeServer> server = m_PipeServer;
    if (!server)
        return;
    // Handlers of Disconnected still see the state Listening. One of them may also close, listen again or delete
    // this messenger.
    const QPointer self(this);
    server->Stop();
    if (self && m_PipeServer == server)
        m_PipeServer.reset();
}

void PipeMessenger::CopyMemory(void* destination, const void* source, std::size_t length)
{
    std::memmove(destination, source, length);
}

void PipeMessenger::Listen()
{
    if (State() != PipeState::Free)
        throw NumberedError(AlreadyConnectedErrorNumber, ErrorSource, "Invalid call while connected");
    if (Timeout() == WaitForever || Timeout() == WaitAsServerSuggests || Timeout() == NoWait)
        SetTimeout(DefaultServerTimeoutMs);

    auto server = std::make_shared<PipeServer>(*this);
    if (const PipeResult result = server->Start(); result != PipeResult::Success)
        throw NumberedError(SystemErrorNumber, ErrorSource, QString("Pipe #0, System error %1").arg(int(result)));
    m_PipeServer = std::move(server);
}

PipeResult PipeMessenger::OpenPipe()
{
    Require(State() == PipeState::Free, "Pipe can only be opened while State = pstFree");
    // Whatever keeps the wait from finding an instance counts as a time-out.
    const PipeResult result = ConnectToServer(m_Client);
    const bool noInstance = result == PipeResult::NobodyListens || result == PipeResult::ServerUnreachable ||
                            result == PipeResult::InvalidName;
    return noInstance ? PipeResult::TimedOut : result;
}

PipeResult PipeMessenger::PipeCall(const QByteArray& request, QByteArray& response)
{
    Require(State() != PipeState::Listening, "Cannot make calls while listening");
    Require(State() == PipeState::Open || !PipeName().isEmpty(),
            "PipeName is required (cannot be empty) to make calls while State = pstFree");
    if (request.isEmpty() || response.isEmpty())
        return PipeResult::InvalidParameter;
    if (State() == PipeState::Open)
        return Transact(m_Client, request, response);

    platform::MessageSocket socket;
    const PipeResult result = ConnectToServer(socket);
    return result == PipeResult::Success ? Transact(socket, request, response) : result;
}

PipeResult PipeMessenger::ConnectToServer(platform::MessageSocket& socket) const
{
    if (!QStringList{".", "localhost", m_ComputerName}.contains(Server(), Qt::CaseInsensitive))
        return PipeResult::ServerUnreachable;
    if (Timeout() == WaitAsServerSuggests)
        return socket.Connect(PipeName(), std::nullopt);
    return socket.Connect(PipeName(), std::chrono::milliseconds(Timeout() == NoWait ? 0 : Timeout()));
}

} // namespace mirabo
