#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The card's side of the wire.
namespace mirabo::test::card {

enum Command : quint8 {
    CMD_RESET = 0,
    CMD_GRABSTART = 1,
    CMD_MOUNT = 2,
    CMD_PLAY = 3,
    CMD_EJECT = 4,
    CMD_FFWD = 5,
    CMD_REWIND = 6,
    CMD_DIRLIST = 7,
    CMD_STOP = 8,
    CMD_DIRROOT = 9,
    CMD_DIRENTER = 11,
    CMD_DIRUP = 12,
    CMD_GETCURDIR = 13,
    CMD_GOTOCOUNTER = 15,
    CMD_GOTOPROGRAM = 16,
    CMD_SETFADER = 17,
    CMD_SETGRABSOURCE = 18,
    CMD_SETCLOCK = 19,
    CMD_RESETCOUNTER = 20,
    CMD_FILEDELETE = 21,
    CMD_GETGRABSOURCE = 22,
    CMD_DIRSET = 23,
    CMD_DIRCREATE = 24,
    CMD_DIRDELETE = 25,
    CMD_RENAME = 26,
    CMD_AZIMUTH = 27,
    CMD_GOTOLAUNCHDIR = 28,
    CMD_UPLOAD = 240,
    CMD_DOWNLOAD = 241,
};

enum Result : quint8 {
    OK = 0,
    ERR_NOFILE = 1,
    ERR_READING = 2,
    ERR_FORMAT = 3,
    ERR_NOTSUPPORTED = 4,
    ERR_TOOSHORT = 5,
    ERR_OPEN_WRITE = 6,
    ERR_FILE_EXISTS = 7,
    ERR_WRITEERR = 8,
    ERR_SEEKOP = 9,
    ERR_NOMEMORY = 10,
    ERR_ILLEGALSEEK = 11,
    ERR_ISEMPTY = 14,
    ERR_SYNC = 16,
    ERR_READDIR = 17,
    ERR_DIRUP = 18,
    ERR_DIRSET = 19,
    ERR_TIMEOUT = 20,
    ERR_NOFS = 21,
    ERR_NO_NDX = 22,
    ERR_CNTTOOBIG = 23,
    ERR_CNTTOOLITTLE = 24,
    ERR_NOT_FOUND = 25,
    ERR_TIME_INV = 31,
    ERR_NOTAPE = 33,
    ERR_NO_SDCARD = 39,
    ERR_DELETE = 40,
    ERR_DIR_CANTCREATE = 46,
    ERR_OBJ_EXISTS = 47,
    ERR_DIR_CANTDELETE = 48,
    ERR_DIR_NOTFOUND = 49,
    ERR_FILENAME_TOOLONG = 51,
    ERR_CANT_RENAME = 52,
    ERR_NEWOBJ_EXISTS = 53,
    ERR_CANNOT_PLAY_FURTHER = 54,
    ERR_SYNTAX = 255,
};

enum Event : quint8 {
    EV_RESETDONE = 2,
    EV_TAPEFINISH = 3,
    EV_GRABSTART = 4,
    EV_GRABEND = 5,
    EV_SDINSERTED = 6,
    EV_SDREMOVED = 7,
    EV_FFWDREWFINISH = 8,
    EV_TAPEPLAYSTART = 9,
    EV_READYTORECEIVE = 10,
    EV_BUFFERRECVD = 11,
    EV_DIR_SENT = 12,
    EV_DIR_FAILED = 13,
    EV_SDMOUNT_OK = 14,
    EV_SDMOUNT_FAIL = 15,
    EV_FIRM_START = 16,
    EV_FIRM_END = 17,
    EV_NDX_SENT = 18,
    EV_NDX_CREATED = 19,
    EV_TAPE_MOUNTED = 20,
    EV_TAPE_EJECTED = 21,
    EV_DIR_START = 22,
    EV_NDX_START = 23,
    EV_AZIMUTH_START = 24,
    EV_AZIMUTH_END = 25,
    EV_FILE_RECEIVED = 26,
    EV_IDLE = 33,
};

enum Record : quint8 {
    DATA_UPLOAD_PROGRESS = 1,
    DATA_PERCENT = 2,
    DATA_COUNTER = 3,
    DATA_DIR_FOLDER = 4,
    DATA_DIR_FILE = 5,
    DATA_CURRENT_DIR = 6,
    DATA_DOWNLOAD_SIZE = 7,
    DATA_NDX_LINE = 8,
    DATA_FADER = 9,
    DATA_FIRMWARE_INFO = 10,
    DATA_GRAB_SOURCE = 11,
    DATA_SD_UID = 12,
    DATA_STATUS = 13,
    DATA_AZIMUTH = 14,
    DATA_TAPE_NAME = 15,
    DATA_FOUND = 16,
};

QByteArray ResultLine(quint8 result);
QByteArray EventLine(quint8 event);
QByteArray RecordLine(quint8 subtype, const QByteArray& payload);

/// Code page 850, in which names travel. What it lacks becomes "?".
QByteArray ToWire(const QString& name);
QString FromWire(const QByteArray& bytes);

/// What the card has to say, apart from a command's result.
struct Lines
{
    void AddEvent(Event event) { Items << EventLine(event); }
    void AddRecord(Record subtype, const QByteArray& payload) { Items << RecordLine(subtype, payload); }

    /// Leaves out these events; all of them when none is named.
    void RemoveEvents(const QList<quint8>& events);

    QByteArrayList Items;
};

/// One frame from the console.
struct ReceivedCommand
{
    quint8 Code = 0;
    /// Everything between the code and CR LF.
    QByteArray Parameter;

    /// The parameter as text; of a mount, a grab or an upload only the file name.
    QString Argument() const;

    /// "CMD_MOUNT GAME.TAP"
    QString Text() const;
};

/// Takes the first whole frame, and whatever stands before it, off the input.
std::optional<ReceivedCommand> TakeCommand(QByteArray& input);

} // namespace mirabo::test::card
