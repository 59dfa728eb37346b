#pragma once

#include "platform/MessageSocket.h"
#include "platform/PipeResult.h"

#include <QObject>
#include <QVariantMap>

#include <memory>

namespace mirabo {

class PipeServer;

enum class PipeState { Free = 0, Listening = 1, Open = 2 };

enum class DisconnectReason {
    /// Of an instance that never had a client, so no signal carries it.
    ConnectFailed = 1,
    ClientClosed = 2,
    ServerClosed = 3,
    RequestTooLong = 4,
    ResponseIncomplete = 5,
    ReadFailed = 6,
    WriteFailed = 7,
};

/// Carries requests and responses, one message each, over a named pipe between programs of the same user. It is either
/// the server (Listen) or a client (OpenPipe, PipeCall). Misuse is a NumberedError.
class PipeMessenger : public QObject
{
    Q_OBJECT

public:
    static constexpr std::uint32_t SystemErrorNumber = 0x80048A00;
    static constexpr std::uint32_t AlreadyConnectedErrorNumber = 0x80048A04;

    static constexpr int UnlimitedClients = 255;
    static constexpr int LargestMessage = 65536;

    // Values of Timeout that are not milliseconds.
    static constexpr int WaitForever = -1;
    static constexpr int WaitAsServerSuggests = 0;
    static constexpr int NoWait = 1;

    explicit PipeMessenger(QObject* parent = nullptr);
    ~PipeMessenger() override;

    const QString& ComputerName() const { return m_ComputerName; }
    static QString Copyright();
    PipeState State() const;

    /// In ten-thousandths.
    static constexpr qint64 Version() { return VersionMajor() * 10'000 + VersionMinor(); }
    static constexpr int VersionMajor() { return 1; }
    static constexpr int VersionMinor() { return 1; }

    // These can be changed only while the state is Free.
    int MaxClients() const { return m_Properties.MaxClients; }
    void SetMaxClients(int count);
    int MaxRequest() const { return m_Properties.MaxRequest; }
    void SetMaxRequest(int bytes);
    int MaxResponse() const { return m_Properties.MaxResponse; }
    void SetMaxResponse(int bytes);
    /// Whether one poll goes on for as long as requests keep arriving.
    bool MultiPoll() const { return m_Properties.MultiPoll; }
    void SetMultiPoll(bool multiPoll);
    const QString& PipeName() const { return m_Properties.PipeName; }
    void SetPipeName(const QString& name);
    const QString& Server() const { return m_Properties.Server; }
    void SetServer(const QString& computer);
    /// How long a client waits for a free instance. It waits for the response without a limit.
    int Timeout() const { return m_Properties.Timeout; }
    void SetTimeout(int milliseconds);

    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    /// Stops serving, or closes what OpenPipe opened. A handler of any signal may call it.
    void ClosePipe();
    static void CopyMemory(void* destination, const void* source, std::size_t length);
    void Listen();
    PipeResult OpenPipe();

    /// Blocks until the response is there. The size of `response` is the room for it, and becomes its length.
    PipeResult PipeCall(const QByteArray& request, QByteArray& response);

signals:
    /// The handler fills in the response, so it must be connected directly. It may run an event loop: no other request
    /// is served until it returns.
    void Called(int pipe, const QByteArray& request, QByteArray& response);
    void Connected(int pipe);
    void Disconnected(int pipe, mirabo::DisconnectReason reason, mirabo::PipeResult systemError);

    /// What WriteProperties gives under this key was set.
    void PropertyChanged(const QString& key);

private:
    struct Properties
    {
        int MaxClients = 1;
        int MaxRequest = 1024;
        int MaxResponse = 1024;
        bool MultiPoll = false;
        QString PipeName;
        QString Server = ".";
        int Timeout = WaitAsServerSuggests;
    };

    template <typename Value>
    void Change(const char* key, Value& property, const Value& value, bool valid = true, const char* rule = nullptr);
    void RequireFreeForChange() const;
    PipeResult ConnectToServer(platform::MessageSocket& socket) const;

    QString m_ComputerName;
    Properties m_Properties;
    std::shared_ptr<PipeServer> m_PipeServer;
    platform::MessageSocket m_Client;
};

} // namespace mirabo
