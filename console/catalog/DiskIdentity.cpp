#include "console/catalog/DiskIdentity.h"

#include "console/foundation/CodePages.h"
#include "console/foundation/Paths.h"
#include "console/foundation/Texts.h"
#include "platform/Folders.h"
#include "platform/NumberedError.h"

#include <QDir>
#include <QRegularExpression>

namespace mirabo {
namespace {

/// Empty when a symbolic link on the SD card would lead away from it.
QString IdentityFile(const QString& drivePath)
{
    const QString folder = AddTrailingBackslash(drivePath) + "System Volume Information";
    const QString file = folder + "/IndexerVolumeGuid";
    return drivePath.isEmpty() || QFileInfo(folder).isSymLink() || QFileInfo(file).isSymLink() ? QString() : file;
}

/// The file is normally UTF-16LE, but may have been written by hand.
QString DecodeIdentity(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.indexOf('\0') == 1)
        return DecodeUtf16(bytes);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return DecodeText(bytes, CodePage::Ansi);
}

void CreateIdentity(const QString& path)
{
    const QString folder = QFileInfo(path).path();
    if (QDir().mkdir(folder))
        platform::HideFolder(folder);
    ReplaceFile(path, EncodeUtf16(NewGuidString()));
}

} // namespace

QString ReadVolumeUid(const QString& drivePath)
{
    constexpr qint64 LongestIdentity = 512;
    static const QRegularExpression fieldEnd("[,\r\n]");

    QFile file(IdentityFile(drivePath));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return TrimAtNull(DecodeIdentity(file.read(LongestIdentity))).section(fieldEnd, 0, 0).trimmed();
}

QString GetVolumeUid(const QString& drivePath)
{
    try {
        if (const QString path = IdentityFile(drivePath); !path.isEmpty() && !FileExists(path))
            CreateIdentity(path);
    } catch (const NumberedError&) {
        return {};
    }
    return ReadVolumeUid(drivePath);
}

} // namespace mirabo
