#include "console/link/Protocol.h"

#include "console/foundation/Language.h"
#include "console/foundation/Texts.h"

#include <algorithm>
#include <variant>

namespace mirabo {
namespace {

struct ResultEntry
{
    ResultCode Code;
    const char* Name;
    std::variant<TextId, const char*> Text; ///< Codes that the card never sends to a console have no translation.
};

constexpr ResultEntry Results[] = {
    {OK, "OK", TextId::ResultOk},
    {ERR_NOFILE, "ERR_NOFILE", TextId::ResultNoFile},
    {ERR_READING, "ERR_READING", TextId::ResultReading},
    {ERR_FORMAT, "ERR_FORMAT", TextId::ResultFormat},
    {ERR_NOTSUPPORTED, "ERR_NOTSUPPORTED", TextId::ResultNotSupported},
    {ERR_TOOSHORT, "ERR_TOOSHORT", TextId::ResultTooShort},
    {ERR_OPEN_WRITE, "ERR_OPEN_WRITE", TextId::ResultOpenWrite},
    {ERR_FILE_EXISTS, "ERR_FILE_EXISTS", TextId::ResultFileExists},
    {ERR_WRITEERR, "ERR_WRITEERR", TextId::ResultWriteError},
    {ERR_SEEKOP, "ERR_SEEKOP", TextId::ResultSeek},
    {ERR_NOMEMORY, "ERR_NOMEMORY", TextId::ResultNoMemory},
    {ERR_ILLEGALSEEK, "ERR_ILLEGALSEEK", TextId::ResultIllegalSeek},
    {ERR_UPDTABORTED, "ERR_UPDTABORTED", TextId::ResultUpdateAborted},
    {ERR_FIRMWTOOBIG, "ERR_FIRMWTOOBIG", TextId::ResultFirmwareTooBig},
    {ERR_ISEMPTY, "ERR_ISEMPTY", TextId::ResultEmpty},
    {ERR_UPDTFAILED, "ERR_UPDTFAILED", TextId::ResultUpdateFailed},
    {ERR_SYNC, "ERR_SYNC", TextId::ResultSync},
    {ERR_READDIR, "ERR_READDIR", TextId::ResultReadFolder},
    {ERR_DIRUP, "ERR_DIRUP", TextId::ResultFolderUp},
    {ERR_DIRSET, "ERR_DIRSET", TextId::ResultFolderSet},
    {ERR_TIMEOUT, "ERR_TIMEOUT", TextId::ResultTimeout},
    {ERR_NOFS, "ERR_NOFS", TextId::ResultNoFileSystem},
    {ERR_NO_NDX, "ERR_NO_NDX", TextId::ResultNoIndex},
    {ERR_CNTTOOBIG, "ERR_CNTTOOBIG", TextId::ResultCounterTooBig},
    {ERR_CNTTOOLITTLE, "ERR_CNTTOOLITTLE", TextId::ResultCounterTooSmall},
    {ERR_NOT_FOUND, "ERR_NOT_FOUND", TextId::ResultProgramNotFound},
    {ERR_NO_DIR, "ERR_NO_DIR", "could not read the content of current directory (used in standalone only)"},
    {ERR_NO_SEL, "ERR_NO_SEL", "no selection done in the file selector (used in standalone only)"},
    {ERR_FIRM_CORRUPT, "ERR_FIRM_CORRUPT", TextId::ResultFirmwareCorrupt},
    {ERR_PARM_NOTF, "ERR_PARM_NOTF", "parameter not found in the config file (used in standalone only)"},
    {ERR_CFG_INVALID, "ERR_CFG_INVALID", TextId::ResultConfigInvalid},
    {ERR_TIME_INV, "ERR_TIME_INV", TextId::ResultTimeInvalid},
    {ERR_NOTMP_FILE, "ERR_NOTMP_FILE",
     "Temporary filename for Grabbing could not be identified (used in standalone only)"},
    {ERR_NOTAPE, "ERR_NOTAPE", TextId::ResultNoTape},
    {ERR_NO_SDCARD, "ERR_NO_SDCARD", TextId::ResultNoSdCard},
    {ERR_DELETE, "ERR_DELETE", TextId::ResultDelete},
    {ERR_DIR_CANTCREATE, "ERR_DIR_CANTCREATE", TextId::ResultCreateFolder},
    {ERR_OBJ_EXISTS, "ERR_OBJ_EXISTS", TextId::ResultExists},
    {ERR_DIR_CANTDELETE, "ERR_DIR_CANTDELETE", TextId::ResultDeleteFolder},
    {ERR_DIR_NOTFOUND, "ERR_DIR_NOTFOUND", TextId::ResultFolderNotFound},
    {ERR_FILENAME_TOOLONG, "ERR_FILENAME_TOOLONG", TextId::ResultNameTooLong},
    {ERR_CANT_RENAME, "ERR_CANT_RENAME", TextId::ResultRename},
    {ERR_NEWOBJ_EXISTS, "ERR_NEWOBJ_EXISTS", TextId::ResultNewNameExists},
    {ERR_CANNOT_PLAY_FURTHER, "ERR_CANNOT_PLAY_FURTHER", TextId::ResultEndOfTape},
    {ERR_SYNTAX, "ERR_SYNTAX", TextId::ResultSyntax},
};

struct EventEntry
{
    EventCode Code;
    const char* Name;
    const char* Description;
};

constexpr EventEntry Events[] = {
    {EV_RESETDONE, "EV_RESETDONE", "Card has finished reset operations"},
    {EV_TAPEFINISH, "EV_TAPEFINISH", "Tape is ended"},
    {EV_GRABSTART, "EV_GRABSTART", "Grabbing operation Started"},
    {EV_GRABEND, "EV_GRABEND", "Grabbing operation Finished"},
    {EV_SDINSERTED, "EV_SDINSERTED", "SD Card has been inserted"},
    {EV_SDREMOVED, "EV_SDREMOVED", "SD Card has been removed"},
    {EV_FFWDREWFINISH, "EV_FFWDREWFINISH", "FFWD/REW operation has finished"},
    {EV_TAPEPLAYSTART, "EV_TAPEPLAYSTART", "Replay of TAPE file has started"},
    {EV_READYTORECEIVE, "EV_READYTORECEIVE", "Ready to start File Transfer"},
    {EV_BUFFERRECVD, "EV_BUFFERRECVD", "Buffer has been received"},
    {EV_DIR_SENT, "EV_DIR_SENT", "Directory content has been sent fully"},
    {EV_DIR_FAILED, "EV_DIR_FAILED", "Failed to get Directory Content"},
    {EV_SDMOUNT_OK, "EV_SDMOUNT_OK", "SD card Correctly mounted"},
    {EV_SDMOUNT_FAIL, "EV_SDMOUNT_FAIL", "Mounting operation of SD card Failed"},
    {EV_FIRM_START, "EV_FIRM_START", "Firmware update started"},
    {EV_FIRM_END, "EV_FIRM_END", "Firmware update Completed"},
    {EV_NDX_SENT, "EV_NDX_SENT", "NDX File content fully sent"},
    {EV_NDX_CREATED, "EV_NDX_CREATED", "NDX File Crated"},
    {EV_TAPE_MOUNTED, "EV_TAPE_MOUNTED", "Tape file has been mounted"},
    {EV_TAPE_EJECTED, "EV_TAPE_EJECTED", "Tape file has been ejected"},
    {EV_DIR_START, "EV_DIR_START", "Directory items are about to be sent"},
    {EV_NDX_START, "EV_NDX_START", "Indexing of the file has been started"},
    {EV_AZIMUTH_START, "EV_AZIMUTH_START", "Azimuth Data is going to be sent to the console"},
    {EV_AZIMUTH_END, "EV_AZIMUTH_END", "Azimuth Data is no longer being sent to the console"},
    {EV_FILE_RECEIVED, "EV_FILE_RECEIVED", "File completely received"},
    {EV_IDLE, "EV_IDLE", "SOLVEN/MIRABO Card is in idle status (TCP Keepalive)"},
};

QByteArray Frame(quint8 code, const QByteArray& parameter)
{
    return QByteArray(1, ESC).append(static_cast<char>(code)).append(parameter).append(LINE_END);
}

} // namespace

bool FitsInFrame(const QByteArray& text)
{
    return !text.contains('\r') && !text.contains('\n');
}

bool ChangesFolder(Command command)
{
    return command == CMD_DIRROOT || command == CMD_DIRENTER || command == CMD_DIRUP || command == CMD_DIRSET ||
           command == CMD_GOTOLAUNCHDIR;
}

QByteArray CommandFrame(Command command, const QByteArray& parameter)
{
    return Frame(command, parameter);
}

QByteArray UploadFrame(quint32 count, const QByteArray& oemName)
{
    constexpr int CountDigits = 8;
    return Frame(CMD_UPLOAD, FormatHexPadded(count, CountDigits).toLatin1() + '\0' + oemName);
}

QByteArray DownloadFrame(const QByteArray& oemName)
{
    return Frame(CMD_DOWNLOAD, oemName);
}

QByteArray MountParameter(const QByteArray& oemName)
{
    return QByteArray("000000") + '\0' + oemName;
}

QString GetEventName(EventCode code, bool nameWanted)
{
    const auto* entry = std::ranges::find(Events, code, &EventEntry::Code);
    if (entry == std::end(Events))
        return QString(nameWanted ? "EV_UNKNOWN (Code:%1)" : "Unknown Event received (Code:%1)").arg(int{code});
    return nameWanted ? entry->Name : entry->Description;
}

QString GetResultName(ResultCode code, bool nameWanted)
{
    const auto* entry = std::ranges::find(Results, code, &ResultEntry::Code);
    if (entry == std::end(Results)) {
        const QString number = QString::number(code);
        return nameWanted ? "ERR_UNKNOWN (Code:" + number + ')' : GetLangString(TextId::ResultUnknown, number);
    }
    if (nameWanted)
        return entry->Name;
    const TextId* id = std::get_if<TextId>(&entry->Text);
    return id ? GetLangString(*id) : QString(std::get<const char*>(entry->Text));
}

} // namespace mirabo
