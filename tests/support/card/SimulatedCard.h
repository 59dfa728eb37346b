#pragma once

#include "tests/support/card/Outbox.h"
#include "tests/support/card/Protocol.h"
#include "tests/support/card/SdCard.h"
#include "tests/support/card/TapeDeck.h"
#include "tests/support/card/Upload.h"

#include <QMap>
#include <QTcpServer>
#include <QTimer>

#include <memory>
#include <optional>

namespace mirabo::test {

struct CardOptions
{
    /// The folder that plays the SD card; empty for a card without one.
    QString SdFolder = {};
    /// Empty for an SD card that has no identity.
    QString SdIdentity = "{5D1C0A7E-3B42-4F68-9A17-C64C64C64C64}";
    QString Model = "MIRABO";
    QString Name = "Lab";
    /// The payload of DATA_FIRMWARE_INFO.
    QByteArray Firmware = "1,2,3,b";
    /// Whether a console that connects finds the card ready. Otherwise the card is still resetting until FinishReset.
    bool ReadyOnConnection = true;
    /// Where announcements go.
    quint16 DiscoveryPort = 10024;
    /// 0 takes any free port.
    quint16 CommandPort = 0;
    test::Delivery Delivery = test::Delivery::LineByLine;
    card::TapeContents Tape = {};
    /// The pace of the counter and of the azimuth records.
    int TickMs = 50;
};

/// A card on 127.0.0.1, driven by the event loop of the thread that creates it. It serves one console at a time: a new
/// connection replaces the old one, and finds the deck empty and the SD card at its root.
/// Codes are plain bytes so that a test can use any; their names are in namespace `card`.
class SimulatedCard : public QObject
{
    Q_OBJECT

public:
    /// Listens at once, but keeps quiet until told to announce itself. Throws std::runtime_error if the port is taken.
    explicit SimulatedCard(CardOptions options, QObject* parent = nullptr);
    ~SimulatedCard() override;

    quint16 CommandPort() const { return m_Server.serverPort(); }
    void SetDiscoveryPort(quint16 port) { m_Options.DiscoveryPort = port; }
    void SetDelivery(Delivery delivery) { m_Options.Delivery = delivery; }

    /// One datagram.
    void Announce();
    /// A datagram every 250 ms, as after CMD_RESET.
    void AnnounceUntilConnected();

    // What the card has seen, and its state.
    bool IsConnected() const { return m_Socket != nullptr; }
    int ConnectionCount() const { return m_ConnectionCount; }
    /// Whether everything that the card had to say has been written.
    bool IsIdle() const { return !m_Outbox || m_Outbox->IsEmpty(); }
    const QList<card::ReceivedCommand>& Commands() const { return m_Commands; }
    /// The same as texts: "CMD_MOUNT GAME.TAP".
    QStringList CommandTexts() const;
    void ClearCommands() { m_Commands.clear(); }
    /// "/sdcard/GAMES"; empty without an SD card.
    QString CurrentPath() const { return m_SdCard ? m_SdCard->CurrentPath() : QString(); }
    const QString& MountedName() const { return m_Deck.MountedName(); }

    // Each of these applies to one coming command of that code. Several for one code apply in turn.
    void RefuseNext(quint8 command, quint8 result);
    /// The command is recorded, but neither carried out nor answered.
    void StallOnNext(quint8 command);
    /// The command is carried out and answered without these events; without any when none is named.
    void OmitEventsOfNext(quint8 command, const QList<quint8>& events = {});

    // These count file data of the running or the next transfer, in either direction.
    /// Calling it again lets that many more bytes through. A stalled download holds back every line behind it.
    void StallTransferAfter(qint64 bytes);
    void DropLinkAfter(qint64 bytes);
    void ResumeTransfer();
    bool IsTransferStalled() const { return m_Limit.Reached; }

    /// The next upload's data is taken whole, thrown away and answered with this result.
    void FailNextUpload(quint8 result) { m_NextUploadResult = result; }
    void SetFirmwareAfterReset(const QByteArray& firmware) { m_FirmwareAfterReset = firmware; }

    // These go out behind what is waiting, in the chosen way of delivery.
    void SendRaw(const QByteArray& bytes);
    void SendResult(quint8 result) { SendRaw(card::ResultLine(result)); }
    void SendEvent(quint8 event) { SendRaw(card::EventLine(event)); }
    void SendRecord(quint8 subtype, const QByteArray& payload) { SendRaw(card::RecordLine(subtype, payload)); }
    void SendKeepAlive() { SendEvent(card::EV_IDLE); }

    /// Reports that the card is ready, with its firmware, its fader level and its SD card.
    void FinishReset();
    /// A tape that plays or winds reaches its end now.
    void RunTapeToEnd();
    void RemoveSdCard();
    /// The same SD card again, or another. One without a folder cannot be mounted.
    void InsertSdCard();
    void InsertSdCard(const QString& folder, const QString& identity);
    /// At once; what has not been written is lost.
    void DropLink();

signals:
    void Connected();
    void Disconnected();
    /// Comes before the command is carried out, so a directly connected slot can still refuse it.
    void CommandReceived(const mirabo::test::card::ReceivedCommand& command);

private:
    struct Fault
    {
        bool Stalls = false;
        quint8 Refusal = card::OK;
        std::optional<QList<quint8>> OmittedEvents = {};
    };

    void Accept();
    void ReportSdCard(card::Lines& lines) const;
    void Read();
    bool ReadUploadData();
    void Tick();
    void SetTransferLimit(const card::TransferLimit& limit);
    void Answer(const card::ReceivedCommand& command);
    void Queue(const card::Lines& lines, std::optional<quint8> result = {}, std::unique_ptr<QFile> file = {});
    void Send(const card::Lines& lines);
    void Restart();

    card::Result Execute(const card::ReceivedCommand& command, card::Lines& lines);
    card::Result ExecuteOnSdCard(const card::ReceivedCommand& command, card::Lines& lines);
    card::Result ExecuteWithNumber(quint8 command, int number, card::Lines& lines);
    card::Result StartGrab(const card::ReceivedCommand& command, card::Lines& lines);
    card::Result StartUpload(const card::ReceivedCommand& command, card::Lines& lines);
    card::Result StartDownload(const QString& name, card::Lines& lines);

    CardOptions m_Options;
    std::optional<card::SdCard> m_SdCard;
    card::TapeDeck m_Deck;
    int m_Fader = 16;
    int m_GrabSource = 0;

    QTcpServer m_Server;
    QTimer m_AnnounceTimer;
    QTimer m_TickTimer;
    int m_ConnectionCount = 0;
    QTcpSocket* m_Socket = nullptr;
    QByteArray m_Input;
    std::unique_ptr<card::Outbox> m_Outbox;
    std::unique_ptr<card::Upload> m_Upload;
    std::unique_ptr<QFile> m_Download;

    QList<card::ReceivedCommand> m_Commands;
    QMap<quint8, QList<Fault>> m_Faults;
    card::TransferLimit m_Limit;
    quint8 m_NextUploadResult = card::OK;
    std::optional<QByteArray> m_FirmwareAfterReset;
};

} // namespace mirabo::test
