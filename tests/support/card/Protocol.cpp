#include "tests/support/card/Protocol.h"

#include <map>

namespace mirabo::test::card {
namespace {

enum Kind : char { REC_RESULT = 1, REC_EVENT = 2, REC_DATA = 3 };

constexpr char Escape = 27;
constexpr char LineEnd[] = "\r\n";

constexpr char16_t UpperHalfStart = 128;
constexpr QStringView UpperHalf = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
                                  u"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
                                  u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
                                  u"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";

QByteArray Line(Kind kind, quint8 code, const QByteArray& payload = {})
{
    return QByteArray().append(Escape).append(kind).append(char(code)).append(payload).append(LineEnd);
}

QString CommandName(quint8 code)
{
    static const std::map<quint8, QString> names = {
        {CMD_RESET, "CMD_RESET"},
        {CMD_GRABSTART, "CMD_GRABSTART"},
        {CMD_MOUNT, "CMD_MOUNT"},
        {CMD_PLAY, "CMD_PLAY"},
        {CMD_EJECT, "CMD_EJECT"},
        {CMD_FFWD, "CMD_FFWD"},
        {CMD_REWIND, "CMD_REWIND"},
        {CMD_DIRLIST, "CMD_DIRLIST"},
        {CMD_STOP, "CMD_STOP"},
        {CMD_DIRROOT, "CMD_DIRROOT"},
        {CMD_DIRENTER, "CMD_DIRENTER"},
        {CMD_DIRUP, "CMD_DIRUP"},
        {CMD_GETCURDIR, "CMD_GETCURDIR"},
        {CMD_GOTOCOUNTER, "CMD_GOTOCOUNTER"},
        {CMD_GOTOPROGRAM, "CMD_GOTOPROGRAM"},
        {CMD_SETFADER, "CMD_SETFADER"},
        {CMD_SETGRABSOURCE, "CMD_SETGRABSOURCE"},
        {CMD_SETCLOCK, "CMD_SETCLOCK"},
        {CMD_RESETCOUNTER, "CMD_RESETCOUNTER"},
        {CMD_FILEDELETE, "CMD_FILEDELETE"},
        {CMD_GETGRABSOURCE, "CMD_GETGRABSOURCE"},
        {CMD_DIRSET, "CMD_DIRSET"},
        {CMD_DIRCREATE, "CMD_DIRCREATE"},
        {CMD_DIRDELETE, "CMD_DIRDELETE"},
        {CMD_RENAME, "CMD_RENAME"},
        {CMD_AZIMUTH, "CMD_AZIMUTH"},
        {CMD_GOTOLAUNCHDIR, "CMD_GOTOLAUNCHDIR"},
        {CMD_UPLOAD, "CMD_UPLOAD"},
        {CMD_DOWNLOAD, "CMD_DOWNLOAD"},
    };
    return names.contains(code) ? names.at(code) : QString("CMD_%1").arg(code);
}

} // namespace

QByteArray ResultLine(quint8 result)
{
    return Line(REC_RESULT, result);
}

QByteArray EventLine(quint8 event)
{
    return Line(REC_EVENT, event);
}

QByteArray RecordLine(quint8 subtype, const QByteArray& payload)
{
    return Line(REC_DATA, subtype, payload);
}

QByteArray ToWire(const QString& name)
{
    QByteArray bytes;
    for (const QChar character : name) {
        if (character.unicode() < UpperHalfStart)
            bytes += character.toLatin1();
        else
            bytes += UpperHalf.contains(character) ? char(UpperHalfStart + UpperHalf.indexOf(character)) : '?';
    }
    return bytes;
}

QString FromWire(const QByteArray& bytes)
{
    QString name;
    for (const quint8 byte : bytes)
        name += byte < UpperHalfStart ? QChar(byte) : UpperHalf[byte - UpperHalfStart];
    return name;
}

void Lines::RemoveEvents(const QList<quint8>& events)
{
    Items.removeIf([&](const QByteArray& line) {
        return line[1] == REC_EVENT && (events.isEmpty() || events.contains(quint8(line[2])));
    });
}

QString ReceivedCommand::Argument() const
{
    constexpr qsizetype GrabPrefixLength = 3;
    if (Code == CMD_MOUNT || Code == CMD_UPLOAD)
        return FromWire(Parameter.mid(Parameter.indexOf('\0') + 1));
    return FromWire(Code == CMD_GRABSTART ? Parameter.mid(GrabPrefixLength) : Parameter);
}

QString ReceivedCommand::Text() const
{
    const QString argument = Argument();
    return argument.isEmpty() ? CommandName(Code) : CommandName(Code) + ' ' + argument;
}

std::optional<ReceivedCommand> TakeCommand(QByteArray& input)
{
    // The code itself may be CR, LF or ESC.
    const qsizetype start = input.indexOf(Escape);
    const qsizetype parameter = start + 2;
    const qsizetype end = start < 0 ? -1 : input.indexOf(LineEnd, parameter);
    if (end < 0)
        return std::nullopt;
    ReceivedCommand command{quint8(input.at(start + 1)), input.sliced(parameter, end - parameter)};
    input.remove(0, end + qstrlen(LineEnd));
    return command;
}

} // namespace mirabo::test::card
