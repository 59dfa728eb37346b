#include "console/tools/UpdateInfoFile.h"

#include "console/foundation/Paths.h"
#include "console/foundation/Texts.h"

namespace mirabo {
namespace {

constexpr qsizetype FieldCount = 4;
constexpr qsizetype BuildField = 3;

QString Numbers(const QStringList& fields)
{
    return fields.first(BuildField).join('.');
}

/// With the code of the build letter as a fourth number; empty when there is no letter.
QString ComparableFirmware(const QStringList& fields)
{
    const QString build = fields.value(BuildField);
    return build.isEmpty() ? QString() : Numbers(fields) + '.' + QString::number(build[0].unicode());
}

} // namespace

std::optional<UpdateInfoFile> UpdateInfoFile::Read(const QString& dataFolder, const QString& fileName)
{
    UpdateInfoFile file;
    file.m_Fields = ReadDownloadedText(fileName, dataFolder).split(',');
    return file.m_Fields.size() == FieldCount ? std::optional(file) : std::nullopt;
}

QString UpdateInfoFile::ConsoleVersion() const
{
    return Numbers(m_Fields);
}

QString UpdateInfoFile::FirmwareVersion() const
{
    return Numbers(m_Fields) + m_Fields[BuildField].trimmed();
}

bool UpdateInfoFile::OffersNewerConsole(const QString& runningVersion) const
{
    return IsVersionLower(ConsoleVersion(), runningVersion);
}

bool UpdateInfoFile::OffersNewerFirmware(const QStringList& cardFirmwareInfo) const
{
    return IsVersionLower(ComparableFirmware(m_Fields), ComparableFirmware(cardFirmwareInfo));
}

} // namespace mirabo
