#include "console/foundation/windows/Pictures.h"

#include "platform/NumberedError.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QMap>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace mirabo {
namespace {

/// Draws one of the console's SVG drawings with QtSvg itself, as Qt's own engine for SVG icons would, but reads the
/// drawing once and only when it is first drawn, and loads no plug-in for it.
class DrawingEngine : public QIconEngine
{
public:
    explicit DrawingEngine(QString path)
        : m_Path(std::move(path))
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1;
        painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return Renderer().defaultSize().scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QString key =
            QString("mirabo-drawing:%1:%2x%3:%4").arg(m_Path).arg(size.width()).arg(size.height()).arg(mode);
        QPixmap drawn;
        if (QPixmapCache::find(key, &drawn))
            return drawn;

        const QSize actual = actualSize(size, mode, state);
        if (actual.isEmpty())
            return {};
        QImage image(actual, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        Renderer().render(&painter);
        painter.end();

        // Disabled and selected pictures look as the style makes them from the normal one.
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        drawn = QApplication::style()->generatedIconPixmap(mode, QPixmap::fromImage(image), &option);
        QPixmapCache::insert(key, drawn);
        return drawn;
    }

    QIconEngine* clone() const override { return new DrawingEngine(*this); }

private:
    QSvgRenderer& Renderer()
    {
        if (!m_Renderer)
            m_Renderer = std::make_shared<QSvgRenderer>(m_Path);
        return *m_Renderer;
    }

    QString m_Path;
    std::shared_ptr<QSvgRenderer> m_Renderer;
};

} // namespace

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
    // One icon for each drawing, so that each drawing is read only once.
    static QHash<Picture, QIcon> icons;
    if (const auto loaded = icons.constFind(picture); loaded != icons.cend())
        return *loaded;

    const QString path = ":/pictures/" + names.value(picture) + ".svg";
    if (!QFile::exists(path))
        throw NumberedError(ErrorNumber::InvalidPicture, "LoadResourcePicture", "Invalid picture");
    return *icons.insert(picture, QIcon(new DrawingEngine(path)));
}

QPixmap LoadPictureFile(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return QPixmap::fromImage(reader.read());
}

} // namespace mirabo
