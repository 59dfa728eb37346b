#include "controls/GlossButton.h"

#include "controls/KeyCharacter.h"
#include "controls/PropertyBag.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace mirabo {
namespace {

constexpr QSize SmallestWithCaption(75, 23);
constexpr QSize Padding(12, 5);

/// Dragged data whose bytes the button's owner may supply only when the target asks for them.
class DataOnDemand : public QMimeData
{
public:
    explicit DataOnDemand(GlossButton* button)
        : m_Button(button)
    {}

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override
    {
        const QVariant stored = QMimeData::retrieveData(format, type);
        if (m_Button && hasFormat(format) && stored == QVariant(QByteArray()))
            emit m_Button->OLESetData(const_cast<DataOnDemand*>(this), format);
        return QMimeData::retrieveData(format, type);
    }

private:
    QPointer<GlossButton> m_Button;
};

} // namespace

GlossButton::GlossButton(QWidget* parent)
    : GlossButton(QString(), parent)
{}

GlossButton::GlossButton(const QString& caption, QWidget* parent)
    : QAbstractButton(parent)
{
    QFont face;
    face.setFamily("Arial");
    setFont(face);
    SetCaption(caption);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy({QSizePolicy::Minimum, QSizePolicy::Fixed, QSizePolicy::PushButton});
    connect(this, &QAbstractButton::clicked, this, &GlossButton::Click);
}

void GlossButton::SetCaption(const QString& caption)
{
    setText(caption);
    setShortcut({});
}

void GlossButton::SetBackColor(ColorValue color)
{
    m_Look.BackColor = color;
    update();
}

void GlossButton::SetForeColor(ColorValue color)
{
    m_Look.ForeColor = color;
    update();
}

void GlossButton::SetNoBackground(bool on)
{
    m_Look.NoBackground = on;
    update();
}

void GlossButton::SetPicture(const QImage& picture)
{
    m_Picture = picture;
    PreparePicture();
}

void GlossButton::SetPictures(int count)
{
    m_Look.Pictures = std::clamp(count, 1, 2);
    updateGeometry();
    update();
}

void GlossButton::SetMaskColor(ColorValue color)
{
    m_Look.MaskColor = color;
    PreparePicture();
}

void GlossButton::SetUseMaskColor(bool on)
{
    m_Look.UseMaskColor = on;
    PreparePicture();
}

ButtonFaceState GlossButton::FaceState() const
{
    using enum ButtonFaceState;
    if (!isEnabled())
        return FaceDisabled;
    if (isDown() || (m_MouseIsDown && m_Hovered))
        return FacePressed;
    if (m_MouseIsDown || m_Hovered)
        return FaceHover;
    return hasFocus() ? FaceFocused : FaceNormal;
}

void GlossButton::OLEDrag()
{
    if (!isEnabled())
        return;
    // Any handler may delete the button, also one that runs while the drag does.
    const QPointer alive(this);
    auto content = std::make_unique<DataOnDemand>(this);
    Qt::DropActions allowedEffects;
    emit OLEStartDrag(content.get(), allowedEffects);
    if (!alive || !allowedEffects || content->formats().isEmpty())
        return;

    // The drag swallows the release of the mouse button.
    setDown(false);
    TrackPointer(false, false);
    auto* drag = new QDrag(this);
    drag->setMimeData(content.release());
    connect(drag, &QDrag::actionChanged, this, &GlossButton::OLEGiveFeedback);
    const Qt::DropAction effect = drag->exec(allowedEffects);
    if (alive)
        emit OLECompleteDrag(effect);
}

void GlossButton::ReadProperties(const QVariantMap& bag)
{
    SetCaption(ReadProperty(bag, "Caption", QString()));
    m_Look.ForeColor = ReadProperty(bag, "ForeColor", ColorValue{});
    setFont(ReadProperty(bag, "Font", font()));
    m_Picture = ReadProperty(bag, "Picture", QImage());
    m_Look.Pictures = ReadProperty(bag, "Pictures", 0);
    m_Look.UseMaskColor = ReadProperty(bag, "UseMaskColor", false);
    m_Look.MaskColor = ReadProperty(bag, "MaskColor", ColorValue{});
    setEnabled(ReadProperty(bag, "Enabled", false));
    m_Look.NoBackground = ReadProperty(bag, "NoBackground", false);
    m_Look.BackColor = ReadProperty(bag, "BackColor", SystemColor::ButtonFace);
    m_Look.PictureOffset = ReadProperty(bag, "PictureOffset", 0);
    PreparePicture();
}

QVariantMap GlossButton::WriteProperties() const
{
    return {{"Caption", text()},
            {"ForeColor", m_Look.ForeColor},
            {"Font", font()},
            {"Picture", m_Picture},
            {"Pictures", m_Look.Pictures},
            {"UseMaskColor", m_Look.UseMaskColor},
            {"MaskColor", m_Look.MaskColor},
            {"Enabled", isEnabledTo(parentWidget())},
            {"NoBackground", m_Look.NoBackground},
            {"BackColor", m_Look.BackColor},
            {"PictureOffset", m_Look.PictureOffset}};
}

QSize GlossButton::sizeHint() const
{
    const QSize picture(qCeil(m_Look.FrameSize().width()), qCeil(m_Look.FrameSize().height()));
    if (text().isEmpty() && !picture.isEmpty())
        return picture + 2 * QSize(Padding.height(), Padding.height());

    QSize content = fontMetrics().size(0, text());
    if (!picture.isEmpty())
        content = (content + QSize(picture.width() + ButtonPainter::PictureGap, 0)).expandedTo(picture);
    return (content + 2 * Padding).expandedTo(SmallestWithCaption);
}

void GlossButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ButtonPainter(painter, size(), m_Look, palette()).DrawFace(FaceState(), text(), m_MouseIsDown || isDown());
}

void GlossButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        m_MouseIsDown = m_Hovered = false;
    QAbstractButton::changeEvent(event);
}

void GlossButton::focusOutEvent(QFocusEvent* event)
{
    m_MouseIsDown = false;
    QAbstractButton::focusOutEvent(event);
}

void GlossButton::leaveEvent(QEvent*)
{
    TrackPointer(false, false);
}

// A handler of the mouse's events may start a drag, during which the button may be deleted.

void GlossButton::mousePressEvent(QMouseEvent* event)
{
    const QPointer alive(this);
    emit MouseDown(event->button(), event->modifiers(), event->pos());
    if (!alive)
        return;
    TrackPointer(true, true);
    QAbstractButton::mousePressEvent(event);
    event->accept();
}

void GlossButton::mouseMoveEvent(QMouseEvent* event)
{
    const QPointer alive(this);
    emit MouseMove(event->buttons(), event->modifiers(), event->pos());
    if (!alive)
        return;
    const bool inside = rect().contains(event->pos());
    if (inside)
        emit MouseIn();
    if (!alive)
        return;
    TrackPointer(m_MouseIsDown && event->buttons() != Qt::NoButton, inside);
    QAbstractButton::mouseMoveEvent(event);
}

void GlossButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointer alive(this);
    emit MouseUp(event->button(), event->modifiers(), event->pos());
    if (!alive)
        return;
    TrackPointer(false, rect().contains(event->pos()));
    QAbstractButton::mouseReleaseEvent(event);
}

void GlossButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space)
        emit MouseDown(Qt::NoButton, Qt::NoModifier, {});
    emit KeyDown(event->key(), event->modifiers());
    if (const QChar character = KeyCharacter(*event); !character.isNull())
        emit KeyPress(character);
    QAbstractButton::keyPressEvent(event);
}

void GlossButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return QAbstractButton::keyReleaseEvent(event);

    if (event->key() == Qt::Key_Space)
        emit MouseUp(Qt::NoButton, Qt::NoModifier, {m_Hovered ? 0 : -1, 0});
    const QPointer alive(this);
    QAbstractButton::keyReleaseEvent(event);
    if (alive)
        emit KeyUp(event->key(), event->modifiers());
}

void GlossButton::dragEnterEvent(QDragEnterEvent* event)
{
    emit OLEDragOver(event, DragState::Enter);
}

void GlossButton::dragMoveEvent(QDragMoveEvent* event)
{
    emit OLEDragOver(event, DragState::Over);
}

void GlossButton::dragLeaveEvent(QDragLeaveEvent*)
{
    emit OLEDragOver(nullptr, DragState::Leave);
}

void GlossButton::dropEvent(QDropEvent* event)
{
    emit OLEDragDrop(event);
}

void GlossButton::PreparePicture()
{
    QImage surface = m_Picture.convertToFormat(QImage::Format_ARGB32);
    if (m_Look.UseMaskColor) {
        const QRgb mask = TranslateColor(m_Look.MaskColor, palette()).rgb();
        for (int y = 0; y < surface.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(surface.scanLine(y));
            std::replace(line, line + surface.width(), mask, qRgba(0, 0, 0, 0));
        }
    }
    m_Look.PictureSurface = std::move(surface);
    updateGeometry();
    update();
}

void GlossButton::TrackPointer(bool mouseIsDown, bool inside)
{
    const ButtonFaceState before = FaceState();
    m_MouseIsDown = mouseIsDown;
    m_Hovered = inside;
    if (FaceState() != before)
        update();
    if (std::exchange(m_MouseOutPending, inside) && !inside)
        emit MouseOut();
}

} // namespace mirabo
