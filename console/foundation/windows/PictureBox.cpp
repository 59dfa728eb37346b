#include "console/foundation/windows/PictureBox.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace mirabo {

PictureBox::PictureBox(QWidget* parent)
    : QAbstractButton(parent)
{
    Refresh();
}

void PictureBox::SetPicture(Picture drawing)
{
    m_Drawing = drawing;
    m_Bitmap = {};
    Refresh();
}

void PictureBox::SetPicture(const QPixmap& bitmap)
{
    m_Drawing.reset();
    m_Bitmap = bitmap;
    Refresh();
}

void PictureBox::SetClickable(bool clickable)
{
    m_Clickable = clickable;
    Refresh();
}

void PictureBox::Refresh()
{
    const bool active = m_Clickable && HasPicture();
    setFocusPolicy(active ? Qt::TabFocus : Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, !active);
    setCursor(Qt::PointingHandCursor);
    setIcon(m_Drawing ? LoadResourcePicture(*m_Drawing) : QIcon());
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    icon().paint(&painter, rect());

    if (!m_Bitmap.isNull()) {
        const QSize fitted = m_Bitmap.size().scaled(size(), Qt::KeepAspectRatio);
        // Scaled here, not by the painter, whose filter drops pixels when it shrinks a picture.
        const QPixmap scaled =
            m_Bitmap.scaled(fitted * devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, fitted, rect()), scaled);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace mirabo
