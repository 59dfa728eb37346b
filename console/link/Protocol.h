#pragma once

#include <QByteArray>
#include <QString>

// The card's vocabulary, and the frames that the console sends. docs/card-protocol.md tells how they are used.
namespace mirabo {

constexpr quint16 DISCOVERY_PORT = 10024;
constexpr quint16 COMMAND_PORT = 8080;

constexpr char ESC = 27;
constexpr QByteArrayView LINE_END = "\r\n";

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
};

/// Sent only by the transfers, each in a frame of its own. Sent as any other command, either would start a transfer
/// without the link's reservation, and the file's bytes would be read as lines.
enum TransferCommand : quint8 {
    CMD_UPLOAD = 240,
    CMD_DOWNLOAD = 241,
};

enum LineKind : quint8 {
    REC_RESULT = 1,
    REC_EVENT = 2,
    REC_DATA = 3,
};

enum ResultCode : quint8 {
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
    ERR_UPDTABORTED = 12,
    ERR_FIRMWTOOBIG = 13,
    ERR_ISEMPTY = 14,
    ERR_UPDTFAILED = 15,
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
    ERR_NO_DIR = 26,
    ERR_NO_SEL = 27,
    ERR_FIRM_CORRUPT = 28,
    ERR_PARM_NOTF = 29,
    ERR_CFG_INVALID = 30,
    ERR_TIME_INV = 31,
    ERR_NOTMP_FILE = 32,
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

enum EventCode : quint8 {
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

enum RecordType : quint8 {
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

/// Whether the text can stand in a frame. A line end inside it would start a command of its own.
bool FitsInFrame(const QByteArray& text);

bool ChangesFolder(Command command);

QByteArray CommandFrame(Command command, const QByteArray& parameter);

/// The count is that of the bytes that will follow, which are the file's and a closing zero.
QByteArray UploadFrame(quint32 count, const QByteArray& oemName);
QByteArray DownloadFrame(const QByteArray& oemName);

QByteArray MountParameter(const QByteArray& oemName);

/// The constant's name, for the log, or else a description.
QString GetEventName(EventCode code, bool nameWanted);

/// The constant's name, for the log, or else the text for the user.
QString GetResultName(ResultCode code, bool nameWanted);

} // namespace mirabo
