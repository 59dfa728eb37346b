// What each command does.

#include "tests/support/card/SimulatedCard.h"

#include <QDateTime>
#include <QRegularExpression>

namespace mirabo::test {
namespace {

using namespace card;

constexpr int HighestFaderPosition = 31;

bool Matches(const QByteArray& parameter, const QString& pattern)
{
    return QRegularExpression(pattern).match(QString::fromLatin1(parameter)).hasMatch();
}

Result CheckClock(const QString& text)
{
    const QDate date = QDate::fromString(text.section(',', 0, 2), "yyyy,M,d");
    const QTime time = QTime::fromString(text.section(',', 3), "H,m,s");
    return date.isValid() && time.isValid() ? OK : ERR_TIME_INV;
}

} // namespace

Result SimulatedCard::Execute(const ReceivedCommand& command, Lines& lines)
{
    switch (command.Code) {
    case CMD_RESET:
        return OK;
    case CMD_PLAY:
        return m_Deck.Play(lines);
    case CMD_EJECT:
        return m_Deck.Eject(lines);
    case CMD_FFWD:
        return m_Deck.FastForward();
    case CMD_REWIND:
        return m_Deck.Rewind();
    case CMD_STOP:
        return m_Deck.Stop(lines);
    case CMD_RESETCOUNTER:
        return m_Deck.ResetCounter();
    case CMD_AZIMUTH:
        return m_Deck.StartAzimuth(lines);
    case CMD_SETCLOCK:
        return CheckClock(command.Argument());
    case CMD_GETGRABSOURCE:
        lines.AddRecord(DATA_GRAB_SOURCE, QByteArray::number(m_GrabSource));
        return OK;
    case CMD_GOTOCOUNTER:
    case CMD_GOTOPROGRAM:
    case CMD_SETFADER:
    case CMD_SETGRABSOURCE: {
        bool isNumber = false;
        const int number = command.Parameter.toInt(&isNumber);
        return isNumber ? ExecuteWithNumber(command.Code, number, lines) : ERR_SYNTAX;
    }
    default:
        return m_SdCard ? ExecuteOnSdCard(command, lines) : ERR_NO_SDCARD;
    }
}

Result SimulatedCard::ExecuteWithNumber(quint8 command, int number, Lines& lines)
{
    if (command == CMD_GOTOCOUNTER)
        return m_Deck.GoToCounter(number, lines);
    if (command == CMD_GOTOPROGRAM)
        return m_Deck.GoToProgram(number, lines);
    if (command == CMD_SETFADER && number >= 0 && number <= HighestFaderPosition) {
        m_Fader = number;
        lines.AddRecord(DATA_FADER, QByteArray::number(m_Fader));
        return OK;
    }
    if (command == CMD_SETGRABSOURCE && (number == 0 || number == 1)) {
        m_GrabSource = number;
        return OK;
    }
    return ERR_SYNTAX;
}

Result SimulatedCard::ExecuteOnSdCard(const ReceivedCommand& command, Lines& lines)
{
    const QString argument = command.Argument();
    switch (command.Code) {
    case CMD_DIRLIST:
        return m_SdCard->List(lines);
    case CMD_GETCURDIR:
        lines.AddRecord(DATA_CURRENT_DIR, ToWire(m_SdCard->CurrentPath()));
        return OK;
    case CMD_DIRROOT:
        return m_SdCard->GoToRoot();
    case CMD_DIRENTER:
        return m_SdCard->Enter(argument);
    case CMD_DIRUP:
        return m_SdCard->GoUp();
    case CMD_DIRSET:
        return m_SdCard->GoTo(argument);
    case CMD_GOTOLAUNCHDIR:
        return m_SdCard->GoToLaunchFolder();
    case CMD_DIRCREATE:
        return m_SdCard->CreateFolder(argument);
    case CMD_DIRDELETE:
        return m_SdCard->RemoveFolder(argument);
    case CMD_FILEDELETE:
        return m_SdCard->RemoveFile(argument);
    case CMD_RENAME:
        return argument.contains('|') ? m_SdCard->Rename(argument.section('|', 0, 0), argument.section('|', 1))
                                      : ERR_SYNTAX;
    case CMD_MOUNT:
        return Matches(command.Parameter, R"(^000000\x00)") ? m_Deck.Mount(m_SdCard->Item(argument), lines)
                                                            : ERR_SYNTAX;
    case CMD_GRABSTART:
        return StartGrab(command, lines);
    case CMD_UPLOAD:
        return StartUpload(command, lines);
    case CMD_DOWNLOAD:
        return StartDownload(argument, lines);
    default:
        return ERR_SYNTAX;
    }
}

Result SimulatedCard::StartGrab(const ReceivedCommand& command, Lines& lines)
{
    // Machine and video standard are each sent plus one.
    if (!Matches(command.Parameter, R"(^[\x01-\x03][\x01\x02]\x05)"))
        return ERR_SYNTAX;
    const QString name = command.Argument();
    if (const Result result = SdCard::CheckName(name, ERR_OPEN_WRITE); result != OK)
        return result;
    return m_Deck.StartGrab(m_SdCard->Item(name), command.Parameter[0] - 1, command.Parameter[1] - 1, lines);
}

Result SimulatedCard::StartUpload(const ReceivedCommand& command, Lines& lines)
{
    const qint64 count = command.Parameter.left(8).toLongLong(nullptr, 16);
    if (!Matches(command.Parameter, R"(^[0-9A-F]{8}\x00)") || count == 0)
        return ERR_SYNTAX;
    if (const Result result = SdCard::CheckName(command.Argument(), ERR_OPEN_WRITE); result != OK)
        return result;
    auto upload = std::make_unique<Upload>(m_SdCard->Item(command.Argument()).filePath(), count);
    if (!upload->IsOpen())
        return ERR_OPEN_WRITE;
    m_Upload = std::move(upload);
    lines.AddEvent(EV_READYTORECEIVE);
    return OK;
}

Result SimulatedCard::StartDownload(const QString& name, Lines& lines)
{
    const QFileInfo item = m_SdCard->Item(name);
    if (!item.isFile())
        return ERR_NOFILE;
    auto file = std::make_unique<QFile>(item.filePath());
    if (!file->open(QIODevice::ReadOnly))
        return ERR_READING;
    lines.AddRecord(DATA_DOWNLOAD_SIZE, QByteArray::number(file->size(), 16).toUpper().rightJustified(8, '0'));
    m_Download = std::move(file);
    return OK;
}

} // namespace mirabo::test
