#pragma once

#include "controls/FaderPainter.h"
#include "controls/PropertySetters.h"

#include <QVariantMap>
#include <QWidget>

namespace mirabo {

/// A slider in the shape of a mixing desk's fader. Max is at the top, or at the right.
class Fader : public QWidget, private PropertySetters
{
    Q_OBJECT

public:
    explicit Fader(QWidget* parent = nullptr);

    int Min() const { return m_Min; }
    void SetMin(int min);
    int Max() const { return m_Max; }
    void SetMax(int max);
    int Value() const { return m_Value; }
    /// Limited to the range. Raises neither Scrolling nor MouseUp.
    void SetValue(int value);

    FaderStyle Style() const { return m_Look.Style; }
    /// A fader whose first size is wider than high turns horizontal by itself.
    void SetStyle(FaderStyle style);
    bool HalfMark() const { return m_Look.HalfMark; }
    void SetHalfMark(bool on) { Store(m_Look.HalfMark, on, "HalfMark"); }
    ColorValue HalfMarkColor() const { return m_Look.HalfMarkColor; }
    void SetHalfMarkColor(ColorValue color) { Store(m_Look.HalfMarkColor, color, "HalfMarkColor"); }
    ColorValue BackColor() const { return m_Look.BackColor; }
    void SetBackColor(ColorValue color) { Store(m_Look.BackColor, color, "BackColor"); }
    bool TickMarks() const { return m_Look.TickMarks; }
    void SetTickMarks(bool on) { Store(m_Look.TickMarks, on, "TickMarks"); }
    /// The ticks between the two at the ends.
    int TickMarkCnt() const { return m_Look.TickMarkCnt; }
    void SetTickMarkCnt(int count);
    ColorValue TickMarkColor() const { return m_Look.TickMarkColor; }
    void SetTickMarkColor(ColorValue color) { Store(m_Look.TickMarkColor, color, "TickMarkColor"); }
    KnobSize ButtonSize() const { return m_Look.ButtonSize; }
    void SetButtonSize(KnobSize size);
    KnobColor ButtonColor() const { return m_Look.ButtonColor; }
    void SetButtonColor(KnobColor color) { Store(m_Look.ButtonColor, color, "ButtonColor"); }
    bool Border() const { return m_Look.Border; }
    void SetBorder(bool on) { Store(m_Look.Border, on, "Border"); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled);

    /// Pixels of travel for each unit of value; 0 when the range is a single value.
    double OneIncrement() const;
    /// Shows the knob at that value until the fader next changes. Value stays as it is.
    void DrawPicAtValue(int value);
    /// Moves the knob to the point when the left button is among those held.
    void Scroll(Qt::MouseButtons buttons, QPoint position);

    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The user has moved the knob.
    void Scrolling();
    /// The user has let go of the knob. After a move by keyboard the button is Qt::NoButton.
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ReportChange(const char* name) override;

    bool IsVertical() const { return m_Look.Style == FaderStyle::Vertical; }
    /// Turns a size of the vertical form into one of the present form, and back.
    QSize Oriented(QSize size) const { return IsVertical() ? size : size.transposed(); }
    int Limited(double value) const;
    void MoveKnob(double value);
    void FinishKeyMove();
    void FixThickness();

    FaderLook m_Look;
    int m_Min = 0;
    int m_Max = 100;
    int m_Value = 0;
    int m_KnobValue = 0;
    bool m_FirstResizeDone = false;
    bool m_MovedByKey = false;
};

} // namespace mirabo
