#pragma once

#include "console/foundation/ItemType.h"
#include "console/link/Protocol.h"

#include <QStringList>

#include <optional>
#include <variant>

// Everything that the card can say, as values.
namespace mirabo {

struct ResultLine
{
    ResultCode Code;
};

struct EventLine
{
    EventCode Code;
};

struct UploadProgress
{
    qint64 BytesExpected;
};

struct PercentDone
{
    int Percent;
};

struct CounterReading
{
    int Counter = 0;
    int IndexEntry = -1; ///< -1 when the card names none.
};

struct DirectoryEntry
{
    QString Name;
    ItemType Type;
    qint64 Size = 0;
};

struct CurrentDirectory
{
    QByteArray OemPath;
};

struct DownloadSize
{
    qint64 Bytes;
};

/// A piece of the file that follows a DownloadSize.
struct FileData
{
    QByteArray Bytes;
};

struct IndexLine
{
    QString Text;
};

struct FaderLevel
{
    int Level;
};

struct FirmwareInfo
{
    QStringList Fields; ///< At least four.
};

struct GrabSource
{
    bool IsComputer;
};

struct SdIdentity
{
    QString Uid;
};

struct TapeSummary
{
    double Milliseconds = 0;
    QString IndexSizeText;
    int IndexSize = 0;
    std::optional<int> TapeState;
    std::optional<QString> MachineAndVideo;
};

struct AzimuthPulses
{
    QByteArray Lengths;
};

struct TapeName
{
    QString Name;
};

struct ProgramFound
{
    QString Name;
};

using CardMessage = std::variant<ResultLine, EventLine, UploadProgress, PercentDone, CounterReading, DirectoryEntry,
                                 CurrentDirectory, DownloadSize, FileData, IndexLine, FaderLevel, FirmwareInfo,
                                 GrabSource, SdIdentity, TapeSummary, AzimuthPulses, TapeName, ProgramFound>;

} // namespace mirabo
