#include "controls/ucCountr.h"

#include "controls/Drawing.h"
#include "controls/PropertyBag.h"

#include <QPainter>

#include <algorithm>

namespace mirabo {
namespace {

constexpr QSize WheelSize(16, 26);
constexpr QPoint FirstWheel(4, 3);
constexpr int DigitPixelSize = 18;

void DrawWheel(QPainter& painter, const QRect& box, QChar digit, const QColor& ink)
{
    QLinearGradient drum(box.topLeft(), box.bottomLeft());
    drum.setStops({{0.0, QColor(8, 8, 10)}, {0.4, QColor(66, 68, 74)}, {1.0, QColor(8, 8, 10)}});
    painter.fillRect(box.adjusted(0, 0, -1, 0), drum);
    painter.setPen(ink);
    painter.drawText(box.adjusted(0, 0, -1, 0), Qt::AlignCenter, digit);
}

} // namespace

ucCountr::ucCountr(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName("Tape counter");
    LayoutDigits();
}

void ucCountr::SetValue(int value)
{
    m_Value = value > LargestValue() ? 0 : value;
    Show(m_Value);
    emit PropertyChanged("Value");
}

QString ucCountr::Digits() const
{
    return QString::number(m_ShownValue).rightJustified(MostDigits, '0').right(m_NumDigits);
}

void ucCountr::SetAdd(bool up)
{
    Show(qint64{m_ShownValue} + (up ? m_Increment : -m_Increment));
    emit PropertyChanged("Add");
}

void ucCountr::SetClear(bool)
{
    Show(0);
    emit PropertyChanged("Clear");
}

void ucCountr::SetIncrement(int increment)
{
    m_Increment = std::max(increment, 1);
    emit PropertyChanged("Increment");
}

void ucCountr::SetNumDigits(int count)
{
    m_NumDigits = std::clamp(count, 1, MostDigits);
    LayoutDigits();
    emit PropertyChanged("NumDigits");
}

void ucCountr::ReadProperties(const QVariantMap& bag)
{
    SetValue(ReadProperty(bag, "Value", 0));
    SetIncrement(ReadProperty(bag, "Increment", 1));
    SetNumDigits(ReadProperty(bag, "NumDigits", MostDigits));
}

QVariantMap ucCountr::WriteProperties() const
{
    return {{"Value", m_Value}, {"Increment", m_Increment}, {"NumDigits", m_NumDigits}};
}

QSize ucCountr::sizeHint() const
{
    return {m_NumDigits * WheelSize.width() + 2 * FirstWheel.x(), WheelSize.height() + 2 * FirstWheel.y()};
}

void ucCountr::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(24, 25, 28));
    DrawOutline(painter, rect(), palette().color(hasFocus() ? QPalette::Highlight : QPalette::Shadow));

    QFont digitFont = font();
    digitFont.setPixelSize(DigitPixelSize);
    digitFont.setBold(true);
    painter.setFont(digitFont);

    QRect box(FirstWheel, WheelSize);
    for (const QChar digit : Digits()) {
        DrawWheel(painter, box, digit, isEnabled() ? QColor(248, 246, 238) : QColor(140, 140, 140));
        box.translate(WheelSize.width(), 0);
    }
}

int ucCountr::LargestValue() const
{
    constexpr int Largest[MostDigits] = {9, 99, 999, 9999};
    return Largest[m_NumDigits - 1];
}

void ucCountr::Show(qint64 value)
{
    m_ShownValue = value < 0 || value > LargestValue() ? 0 : static_cast<int>(value);
    setAccessibleDescription(Digits());
    update();
}

void ucCountr::LayoutDigits()
{
    setFixedSize(ucCountr::sizeHint());
    setAccessibleDescription(Digits());
    update();
}

} // namespace mirabo
