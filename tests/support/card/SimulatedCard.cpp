#include "tests/support/card/SimulatedCard.h"

#include <QNetworkProxy>
#include <QUdpSocket>

#include <stdexcept>

namespace mirabo::test {
namespace {

using namespace card;

constexpr int AnnounceIntervalMs = 250;

/// Bounded, so that a stalled upload holds up its sender.
constexpr qint64 ReadBufferSize = 1024 * 1024;

} // namespace

SimulatedCard::SimulatedCard(CardOptions options, QObject* parent)
    : QObject(parent)
    , m_Options(std::move(options))
    , m_Deck(m_Options.Tape)
{
    if (!m_Options.SdFolder.isEmpty())
        m_SdCard.emplace(m_Options.SdFolder);
    m_Server.setProxy(QNetworkProxy::NoProxy);
    if (!m_Server.listen(QHostAddress::LocalHost, m_Options.CommandPort))
        throw std::runtime_error("The simulated card cannot listen: " + m_Server.errorString().toStdString());
    connect(&m_Server, &QTcpServer::newConnection, this, &SimulatedCard::Accept);

    m_TickTimer.setInterval(m_Options.TickMs);
    m_TickTimer.callOnTimeout(this, &SimulatedCard::Tick);
    m_AnnounceTimer.setInterval(AnnounceIntervalMs);
    m_AnnounceTimer.callOnTimeout(this, [this] {
        // A console that has just connected would take one more announcement for a restart.
        if (!m_Server.waitForNewConnection(0))
            Announce();
    });
}

SimulatedCard::~SimulatedCard()
{
    blockSignals(true);
    DropLink();
}

void SimulatedCard::Announce()
{
    QUdpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    // The name ends in one character that is not part of it.
    socket.writeDatagram(ToWire(m_Options.Model + ",127.0.0.1," + m_Options.Name + '\n'), QHostAddress::LocalHost,
                         m_Options.DiscoveryPort);
}

void SimulatedCard::AnnounceUntilConnected()
{
    if (!IsConnected())
        m_AnnounceTimer.start();
}

QStringList SimulatedCard::CommandTexts() const
{
    QStringList texts;
    for (const ReceivedCommand& command : m_Commands)
        texts << command.Text();
    return texts;
}

void SimulatedCard::RefuseNext(quint8 command, quint8 result)
{
    m_Faults[command].append(Fault{.Refusal = result});
}

void SimulatedCard::StallOnNext(quint8 command)
{
    m_Faults[command].append(Fault{.Stalls = true});
}

void SimulatedCard::OmitEventsOfNext(quint8 command, const QList<quint8>& events)
{
    m_Faults[command].append(Fault{.OmittedEvents = events});
}

void SimulatedCard::StallTransferAfter(qint64 bytes)
{
    SetTransferLimit({.Remaining = bytes});
}

void SimulatedCard::DropLinkAfter(qint64 bytes)
{
    SetTransferLimit({.Remaining = bytes, .DropsLink = true});
}

void SimulatedCard::ResumeTransfer()
{
    SetTransferLimit({});
}

void SimulatedCard::SetTransferLimit(const TransferLimit& limit)
{
    m_Limit = limit;
    Send({});
    QMetaObject::invokeMethod(this, &SimulatedCard::Read, Qt::QueuedConnection);
}

void SimulatedCard::SendRaw(const QByteArray& bytes)
{
    Send({{bytes}});
}

void SimulatedCard::FinishReset()
{
    Lines lines;
    lines.AddEvent(EV_RESETDONE);
    lines.AddRecord(DATA_FIRMWARE_INFO, m_Options.Firmware);
    lines.AddRecord(DATA_FADER, QByteArray::number(m_Fader));
    ReportSdCard(lines);
    Send(lines);
}

void SimulatedCard::RunTapeToEnd()
{
    Lines lastTick;
    while (m_Deck.IsMovingTape()) {
        lastTick = {};
        m_Deck.Tick(lastTick);
    }
    Send(lastTick);
}

void SimulatedCard::RemoveSdCard()
{
    m_SdCard.reset();
    Lines lines;
    if (!MountedName().isEmpty())
        lines.AddEvent(EV_TAPE_EJECTED);
    m_Deck.Clear();
    ReportSdCard(lines);
    Send(lines);
}

void SimulatedCard::InsertSdCard()
{
    InsertSdCard(m_Options.SdFolder, m_Options.SdIdentity);
}

void SimulatedCard::InsertSdCard(const QString& folder, const QString& identity)
{
    Lines lines;
    lines.AddEvent(EV_SDINSERTED);
    if (!folder.isEmpty()) {
        m_Options.SdFolder = folder;
        m_Options.SdIdentity = identity;
        m_SdCard.emplace(folder);
        ReportSdCard(lines);
    } else {
        lines.AddEvent(EV_SDMOUNT_FAIL);
    }
    Send(lines);
}

void SimulatedCard::ReportSdCard(Lines& lines) const
{
    lines.AddEvent(m_SdCard ? EV_SDMOUNT_OK : EV_SDREMOVED);
    if (m_SdCard)
        lines.AddRecord(DATA_SD_UID, ToWire(m_Options.SdIdentity));
}

void SimulatedCard::DropLink()
{
    QTcpSocket* const socket = std::exchange(m_Socket, nullptr);
    if (!socket)
        return;
    m_Outbox.reset();
    m_Upload.reset();
    m_Input.clear();
    m_Deck.Clear();
    if (m_Limit.Reached)
        m_Limit = {};
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    emit Disconnected();
}

void SimulatedCard::Accept()
{
    DropLink();
    m_AnnounceTimer.stop();
    ++m_ConnectionCount;
    m_Socket = m_Server.nextPendingConnection();
    m_Socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_Socket->setReadBufferSize(ReadBufferSize);
    connect(m_Socket, &QTcpSocket::readyRead, this, &SimulatedCard::Read);
    // Queued, since a write that fails reports it from inside the outbox.
    const auto dropThisLink = [this, connection = m_ConnectionCount] {
        if (connection == m_ConnectionCount)
            DropLink();
    };
    connect(m_Socket, &QTcpSocket::disconnected, this, dropThisLink, Qt::QueuedConnection);
    m_Outbox = std::make_unique<Outbox>(*m_Socket, m_Options.Delivery, m_Limit, dropThisLink);

    if (m_SdCard)
        m_SdCard->GoToRoot();
    if (m_Options.ReadyOnConnection)
        FinishReset();
    emit Connected();
}

void SimulatedCard::Read()
{
    while (IsConnected()) {
        if (m_Input.isEmpty() || !m_Upload)
            m_Input += m_Socket->isOpen() ? m_Socket->readAll() : QByteArray();
        if (m_Upload) {
            if (!ReadUploadData())
                return;
        } else if (const std::optional<ReceivedCommand> command = TakeCommand(m_Input)) {
            m_Commands << *command;
            emit CommandReceived(*command);
            if (IsConnected())
                Answer(*command);
        } else {
            return;
        }
    }
}

/// False when it can go no further for now.
bool SimulatedCard::ReadUploadData()
{
    if (m_Input.isEmpty())
        return false;
    const qint64 count = m_Limit.Take(std::min<qint64>(m_Input.size(), m_Upload->Missing()));
    Lines lines;
    m_Upload->Store(QByteArrayView(m_Input).first(count), lines);
    m_Input = m_Input.sliced(count);
    if (m_Upload->Missing() > 0) {
        Send(lines);
        if (m_Limit.Reached && m_Limit.DropsLink)
            DropLink();
        return !m_Limit.Reached;
    }

    const quint8 result = m_Upload->Finish(std::exchange(m_NextUploadResult, OK));
    m_Upload.reset();
    if (result == OK)
        lines.AddEvent(EV_FILE_RECEIVED);
    // In every way of delivery the result is the last word on an upload.
    lines.Items << ResultLine(result);
    Queue(lines);
    m_Outbox->Send();
    return true;
}

void SimulatedCard::Answer(const ReceivedCommand& command)
{
    QList<Fault>& faults = m_Faults[command.Code];
    const Fault fault = faults.isEmpty() ? Fault() : faults.takeFirst();
    if (fault.Stalls)
        return;

    Lines lines;
    const quint8 result = fault.Refusal != OK ? fault.Refusal : quint8(Execute(command, lines));
    if (command.Code == CMD_DIRLIST && result != OK)
        lines.AddEvent(EV_DIR_FAILED);
    if (fault.OmittedEvents)
        lines.RemoveEvents(*fault.OmittedEvents);

    const bool transferBegins = result == OK && (command.Code == CMD_UPLOAD || command.Code == CMD_DOWNLOAD);
    Queue(lines, transferBegins ? std::nullopt : std::optional(result), std::move(m_Download));
    if (command.Code == CMD_RESET && result == OK)
        Restart();
    if (m_Deck.IsRunning() && !m_TickTimer.isActive())
        m_TickTimer.start();
    m_Outbox->Send();
}

void SimulatedCard::Restart()
{
    m_Options.Firmware = std::exchange(m_FirmwareAfterReset, std::nullopt).value_or(m_Options.Firmware);
    // The console may be the first to hang up.
    connect(this, &SimulatedCard::Disconnected, this, &SimulatedCard::AnnounceUntilConnected, Qt::SingleShotConnection);
    m_Outbox->AddAction([this] { DropLink(); });
}

void SimulatedCard::Tick()
{
    if (!m_Deck.IsRunning()) {
        m_TickTimer.stop();
    } else if (IsIdle()) {
        Lines lines;
        m_Deck.Tick(lines);
        Send(lines);
    }
}

/// Queues one answer in the order of the chosen delivery.
void SimulatedCard::Queue(const Lines& lines, std::optional<quint8> result, std::unique_ptr<QFile> file)
{
    const bool allAtOnce = m_Options.Delivery == Delivery::AllAtOnce;
    QByteArrayList items = lines.Items;
    if (result)
        items.insert(allAtOnce ? items.size() : 0, ResultLine(*result));
    for (const QByteArray& item : std::as_const(items))
        m_Outbox->Add(item);
    if (file)
        m_Outbox->AddFile(std::move(file));
    if (allAtOnce)
        m_Outbox->Add(EventLine(EV_IDLE));
}

void SimulatedCard::Send(const Lines& lines)
{
    if (!IsConnected())
        return;
    for (const QByteArray& item : lines.Items)
        m_Outbox->Add(item);
    m_Outbox->Send();
}

} // namespace mirabo::test
