#include "console/link/Records.h"

#include "console/foundation/CodePages.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace mirabo {
namespace {

constexpr qsizetype FirmwareFields = 4;

template <typename Integer>
Integer Rounded(double number)
{
    // Half the range, since the largest 64-bit integer is not a double.
    constexpr auto Largest = static_cast<double>(std::numeric_limits<Integer>::max()) / 2;
    return static_cast<Integer>(std::nearbyint(std::clamp(number, -Largest, Largest)));
}

std::optional<CardMessage> ParseFileEntry(const QString& text)
{
    const std::optional<double> size = LeadingNumber(text.section(':', 1));
    if (!size)
        return std::nullopt;
    return DirectoryEntry{text.section(':', 0, 0), ItemType::File, Rounded<qint64>(*size)};
}

std::optional<CardMessage> ParseDownloadSize(const QByteArray& digits)
{
    bool valid = false;
    const quint32 size = digits.toUInt(&valid, 16);
    return valid ? std::optional<CardMessage>(DownloadSize{size}) : std::nullopt;
}

} // namespace

std::optional<CardMessage> ParseRecord(RecordType type, const QByteArray& payload)
{
    const QString text = DecodeText(payload, CodePage::Ansi);
    switch (type) {
    case DATA_UPLOAD_PROGRESS:
        if (const std::optional<double> number = LeadingNumber(text))
            return UploadProgress{Rounded<qint64>(*number)};
        break;
    case DATA_PERCENT:
        if (LeadingNumber(text))
            return PercentDone{std::clamp(NumericValue(text), 0, 100)};
        break;
    case DATA_COUNTER:
        return ParseCounterMessage(text);
    case DATA_DIR_FOLDER:
        return DirectoryEntry{OemToAnsiString(payload), ItemType::Folder};
    case DATA_DIR_FILE:
        return ParseFileEntry(OemToAnsiString(payload));
    case DATA_CURRENT_DIR:
        return CurrentDirectory{payload};
    case DATA_DOWNLOAD_SIZE:
        return ParseDownloadSize(payload);
    case DATA_NDX_LINE:
        return IndexLine{text};
    case DATA_FADER:
        return FaderLevel{NumericValue(text)};
    case DATA_FIRMWARE_INFO:
        if (const QStringList fields = text.split(','); fields.size() >= FirmwareFields)
            return FirmwareInfo{fields};
        break;
    case DATA_GRAB_SOURCE:
        return GrabSource{NumericValue(text) != 0};
    case DATA_SD_UID:
        return SdIdentity{text};
    case DATA_STATUS:
        return ParseStatusLine(text);
    case DATA_AZIMUTH:
        return AzimuthPulses{payload};
    case DATA_TAPE_NAME:
        return TapeName{OemToAnsiString(payload)};
    case DATA_FOUND:
        return ProgramFound{text};
    }
    return std::nullopt;
}

CounterReading ParseCounterMessage(const QString& text)
{
    constexpr qsizetype CounterAlone = 3;
    constexpr qsizetype CounterAndEntry = 7;

    if (text.size() == CounterAlone)
        return {NumericValue(text)};
    if (text.size() != CounterAndEntry)
        return {0, 0};
    return {NumericValue(text.section('|', 0, 0)), text.contains('|') ? NumericValue(text.section('|', 1)) : -1};
}

std::optional<TapeSummary> ParseStatusLine(const QString& text)
{
    enum Field { Time, IndexSize, TapeState, Machine, Video, FieldCount };

    const QStringList fields = text.split(',');
    if (fields.size() <= IndexSize)
        return std::nullopt;

    TapeSummary summary;
    summary.Milliseconds = LeadingNumber(fields[Time]).value_or(0);
    summary.IndexSizeText = fields[IndexSize];
    summary.IndexSize = NumericValue(fields[IndexSize]);
    if (fields.size() > TapeState)
        summary.TapeState = NumericValue(fields[TapeState]);
    if (fields.size() == FieldCount)
        summary.MachineAndVideo = MachineVideoName(NumericValue(fields[Machine]), NumericValue(fields[Video]));
    return summary;
}

std::optional<double> LeadingNumber(const QString& text)
{
    static const QRegularExpression number(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)))");
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? std::optional(match.capturedView(1).toDouble()) : std::nullopt;
}

int NumericValue(const QString& text)
{
    return Rounded<int>(LeadingNumber(text).value_or(0));
}

QString MachineVideoName(int machine, int video)
{
    static const QList<QStringList> machineVideoNames = {
        {"C64/PAL", "C64/NTSC"}, {"VIC-20/PAL", "VIC-20/NTSC"}, {"C16-P4/PAL", "C16-P4/NTSC"}};
    return machineVideoNames.value(machine).value(video, "?\?\?/?\?\?");
}

} // namespace mirabo
