#include "controls/Fader.h"

#include "controls/Drawing.h"
#include "controls/PropertyBag.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace mirabo {
namespace {

constexpr int Thickness = 22;
constexpr int PreferredLength = 120;
constexpr int ShortestTravel = 30;
constexpr int PagesInRange = 10;

} // namespace

Fader::Fader(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName("Fader");
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void Fader::SetMin(int min)
{
    Store(m_Min, min, "Min");
    if (m_Value < min)
        SetValue(min);
}

void Fader::SetMax(int max)
{
    Store(m_Max, max, "Max");
    if (m_Value > max)
        SetValue(max);
}

void Fader::SetValue(int value)
{
    Store(m_Value, Limited(value), "Value");
}

void Fader::SetStyle(FaderStyle style)
{
    const bool turns = (style == FaderStyle::Vertical) != IsVertical();
    Store(m_Look.Style, style, "Style");
    if (!turns)
        return;

    setSizePolicy(sizePolicy().transposed());
    if (m_FirstResizeDone) {
        const QSize turned = size().transposed();
        const QSize smallest = minimumSize().transposed();
        setMaximumSize(maximumSize().transposed());
        setMinimumSize(smallest);
        resize(turned);
    }
}

void Fader::SetTickMarkCnt(int count)
{
    Store(m_Look.TickMarkCnt, std::max(std::min(count, m_Max), 0), "TickMarkCnt");
}

void Fader::SetButtonSize(KnobSize size)
{
    Store(m_Look.ButtonSize, size, "ButtonSize");
    updateGeometry();
}

void Fader::ReportChange(const char* name)
{
    DrawPicAtValue(m_Value);
    emit PropertyChanged(name);
}

void Fader::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    emit PropertyChanged("Enabled");
}

double Fader::OneIncrement() const
{
    const int travel = std::max(Oriented(size()).height() - m_Look.KnobLength() - 2, 0);
    return m_Max > m_Min ? travel / (1.0 * m_Max - m_Min) : 0;
}

void Fader::DrawPicAtValue(int value)
{
    m_KnobValue = value;
    setAccessibleDescription(QString::number(value));
    update();
}

void Fader::Scroll(Qt::MouseButtons buttons, QPoint position)
{
    if (!isEnabled() || !buttons.testFlag(Qt::LeftButton))
        return;
    const double increment = OneIncrement();
    const int along = (IsVertical() ? position.y() : position.x()) - m_Look.KnobLength() / 2;
    const double steps = increment > 0 ? RoundToEven(along / increment) : 0;
    MoveKnob(IsVertical() ? m_Max - steps : m_Min + steps);
}

void Fader::ReadProperties(const QVariantMap& bag)
{
    const FaderLook defaults;
    SetMin(ReadProperty(bag, "Min", 0));
    SetMax(ReadProperty(bag, "Max", 100));
    SetValue(ReadProperty(bag, "Value", 0));
    SetStyle(ReadProperty(bag, "Style", defaults.Style));
    SetHalfMark(ReadProperty(bag, "HalfMark", defaults.HalfMark));
    SetHalfMarkColor(ReadProperty(bag, "HalfMarkColor", defaults.HalfMarkColor));
    SetBackColor(ReadProperty(bag, "BackColor", defaults.BackColor));
    SetTickMarks(ReadProperty(bag, "TickMarks", defaults.TickMarks));
    SetTickMarkCnt(ReadProperty(bag, "TickMarkCnt", defaults.TickMarkCnt));
    SetTickMarkColor(ReadProperty(bag, "TickMarkColor", defaults.TickMarkColor));
    SetButtonSize(ReadProperty(bag, "ButtonSize", defaults.ButtonSize));
    SetButtonColor(ReadProperty(bag, "ButtonColor", defaults.ButtonColor));
    SetBorder(ReadProperty(bag, "Border", 1) == 1);
    SetEnabled(ReadProperty(bag, "Enabled", true));
}

QVariantMap Fader::WriteProperties() const
{
    return {{"Min", m_Min},
            {"Max", m_Max},
            {"Value", m_Value},
            {"HalfMark", m_Look.HalfMark},
            {"HalfMarkColor", m_Look.HalfMarkColor},
            {"BackColor", m_Look.BackColor},
            {"TickMarks", m_Look.TickMarks},
            {"TickMarkCnt", m_Look.TickMarkCnt},
            {"TickMarkColor", m_Look.TickMarkColor},
            {"ButtonSize", static_cast<int>(m_Look.ButtonSize)},
            {"ButtonColor", static_cast<int>(m_Look.ButtonColor)},
            {"Border", static_cast<int>(m_Look.Border)},
            {"Style", static_cast<int>(m_Look.Style)},
            {"Enabled", isEnabledTo(parentWidget())}};
}

QSize Fader::sizeHint() const
{
    return Oriented({Thickness, PreferredLength});
}

QSize Fader::minimumSizeHint() const
{
    return Oriented({Thickness, m_Look.KnobLength() + ShortestTravel});
}

void Fader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!IsVertical())
        painter.setTransform(QTransform(0, 1, 1, 0, 0, 0));

    DrawFaderTrack(painter, Oriented(size()), m_Look, palette());
    if (hasFocus())
        DrawOutline(painter, QRect({}, Oriented(size())), palette().color(QPalette::Highlight));

    const double value = Limited(m_KnobValue);
    const int top = RoundToEven(OneIncrement() * (IsVertical() ? m_Max - value : value - m_Min) + 1);
    DrawFaderKnob(painter, top, m_Look.KnobLength(), isEnabled() ? m_Look.ButtonColor : KnobColor::Disabled);
}

void Fader::resizeEvent(QResizeEvent*)
{
    if (m_FirstResizeDone)
        return;
    if (height() < width())
        SetStyle(FaderStyle::Horizontal);
    m_FirstResizeDone = true;
    FixThickness();
}

void Fader::mousePressEvent(QMouseEvent* event)
{
    Scroll(event->button(), event->pos());
}

void Fader::mouseMoveEvent(QMouseEvent* event)
{
    Scroll(event->buttons(), event->pos());
}

void Fader::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event->button(), event->modifiers(), event->pos());
}

void Fader::keyPressEvent(QKeyEvent* event)
{
    const double range = 1.0 * m_Max - m_Min;
    const double page = std::max(range / PagesInRange, 1.0);
    const std::pair<Qt::Key, double> moves[] = {{Qt::Key_Up, 1},      {Qt::Key_Right, 1},     {Qt::Key_Down, -1},
                                                {Qt::Key_Left, -1},   {Qt::Key_PageUp, page}, {Qt::Key_PageDown, -page},
                                                {Qt::Key_End, range}, {Qt::Key_Home, -range}};
    for (const auto& [key, distance] : moves) {
        if (event->key() == key) {
            m_MovedByKey = true;
            return MoveKnob(m_Value + distance);
        }
    }
    QWidget::keyPressEvent(event);
}

void Fader::keyReleaseEvent(QKeyEvent* event)
{
    if (m_MovedByKey && !event->isAutoRepeat())
        FinishKeyMove();
    else
        QWidget::keyReleaseEvent(event);
}

void Fader::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    FinishKeyMove();
}

int Fader::Limited(double value) const
{
    return std::max(std::min(RoundToEven(value), m_Max), m_Min);
}

void Fader::MoveKnob(double value)
{
    m_Value = Limited(value);
    DrawPicAtValue(m_Value);
    emit Scrolling();
}

void Fader::FinishKeyMove()
{
    if (std::exchange(m_MovedByKey, false) && isEnabled())
        emit MouseUp(Qt::NoButton, Qt::NoModifier, {});
}

void Fader::FixThickness()
{
    if (IsVertical())
        setFixedWidth(Thickness);
    else
        setFixedHeight(Thickness);
}

} // namespace mirabo
