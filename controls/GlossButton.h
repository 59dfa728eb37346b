#pragma once

#include "controls/ButtonPainter.h"

#include <QAbstractButton>
#include <QVariantMap>

class QMimeData;

namespace mirabo {

/// The console's push button: a glossy face in five states, with a caption and an optional picture.
/// Caption, Font, Enabled and Click are the same things as Qt's text, font, enabled and clicked.
/// A caption shows as it is written: an "&" in it is no mnemonic.
class GlossButton : public QAbstractButton
{
    Q_OBJECT
    // Windows set captions by this name. QAbstractButton::setText would make a shortcut of the "&".
    Q_PROPERTY(QString text READ Caption WRITE SetCaption)

public:
    enum class DragState { Enter = 0, Leave = 1, Over = 2 };

    explicit GlossButton(QWidget* parent = nullptr);
    explicit GlossButton(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    QFont Font() const { return font(); }
    void SetFont(const QFont& font) { setFont(font); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }

    ColorValue BackColor() const { return m_Look.BackColor; }
    void SetBackColor(ColorValue color);
    ColorValue ForeColor() const { return m_Look.ForeColor; }
    void SetForeColor(ColorValue color);
    /// The face then shows only under the mouse.
    bool NoBackground() const { return m_Look.NoBackground; }
    void SetNoBackground(bool on);

    /// A strip of frames of equal width: normal, disabled and pressed. Its device pixel ratio is honoured.
    QImage Picture() const { return m_Picture; }
    void SetPicture(const QImage& picture);
    /// The number of frames in the strip: 1 or 2. Only saved properties can give it 3.
    int Pictures() const { return m_Look.Pictures; }
    void SetPictures(int count);
    /// How far the picture moves right and down while the button is held.
    int PictureOffset() const { return m_Look.PictureOffset; }
    void SetPictureOffset(int pixels) { m_Look.PictureOffset = pixels; }
    ColorValue MaskColor() const { return m_Look.MaskColor; }
    void SetMaskColor(ColorValue color);
    bool UseMaskColor() const { return m_Look.UseMaskColor; }
    void SetUseMaskColor(bool on);

    ButtonFaceState FaceState() const;

    /// Drags from the button whatever the handler of OLEStartDrag supplies.
    void OLEDrag();

    /// A key that the bag lacks reads as empty, 0 or false; "Enabled" is no exception.
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void Click();

    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void KeyPress(QChar character);
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);

    // The space bar raises MouseDown and MouseUp too, with Qt::NoButton.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseIn();
    void MouseOut();

    // As a drop target, after setAcceptDrops(true). A handler takes the data by accepting the event, which is null
    // for DragState::Leave.
    void OLEDragOver(QDropEvent* event, GlossButton::DragState state);
    void OLEDragDrop(QDropEvent* event);

    // As a drag source. OLESetData asks for the bytes of a format that was announced without any.
    void OLEStartDrag(QMimeData* content, Qt::DropActions& allowedEffects);
    void OLESetData(QMimeData* content, const QString& format);
    void OLEGiveFeedback(Qt::DropAction effect);
    void OLECompleteDrag(Qt::DropAction effect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void PreparePicture();
    void TrackPointer(bool mouseIsDown, bool inside);

    ButtonLook m_Look;
    QImage m_Picture;
    bool m_MouseIsDown = false;
    bool m_Hovered = false;
    bool m_MouseOutPending = false;
};

} // namespace mirabo
