#include "console/foundation/windows/Pictures.h"

#include "platform/NumberedError.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMap>

namespace mirabo {

QIcon LoadResourcePicture(Picture picture)
{
    static const QMap<Picture, QString> names = {
        {Picture::SdCard, "sd-card"},
        {Picture::TapeMounted, "tape-mounted"},
        {Picture::TapeEmpty, "tape-empty"},
        {Picture::FastForward, "fast-forward"},
        {Picture::Play, "play"},
        {Picture::Record, "record"},
        {Picture::Rewind, "rewind"},
        {Picture::Stop, "stop"},
        {Picture::Eject, "eject"},
        {Picture::Manual, "manual"},
        {Picture::Console, "mirabo-console"},
        {Picture::Folder, "folder"},
        {Picture::File, "file"},
        {Picture::Index, "index"},
        {Picture::Error, "message-error"},
        {Picture::Information, "message-information"},
        {Picture::Question, "message-question"},
        {Picture::Warning, "message-warning"},
        {Picture::Azimuth, "azimuth"},
        {Picture::ResetCard, "reset-card"},
        {Picture::ResetCounter, "reset-counter"},
    };
    // One icon for each drawing: every icon keeps its renderings in the pixmap cache under keys of its own, which a
    // new icon for the same drawing would never use again.
    static QHash<Picture, QIcon> icons;
    if (const auto loaded = icons.constFind(picture); loaded != icons.cend())
        return *loaded;

    const QString path = ":/pictures/" + names.value(picture) + ".svg";
    if (!QFile::exists(path))
        throw NumberedError(ErrorNumber::InvalidPicture, "LoadResourcePicture", "Invalid picture");
    return *icons.insert(picture, QIcon(path));
}

QPixmap LoadPictureFile(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return QPixmap::fromImage(reader.read());
}

} // namespace mirabo
