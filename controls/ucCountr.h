#pragma once

#include <QVariantMap>
#include <QWidget>

namespace mirabo {

/// The tape counter: one to four wheels that show a number with leading zeros.
class ucCountr : public QWidget
{
    Q_OBJECT

public:
    explicit ucCountr(QWidget* parent = nullptr);

    /// The value last set; counting and clearing change only what is shown.
    int Value() const { return m_Value; }
    /// A value that the wheels cannot hold becomes 0. A negative one is kept, and shown as zeros.
    void SetValue(int value);

    /// What the wheels show, such as "0042".
    QString Digits() const;

    /// Counts one increment up or down. The counter wraps to 0 at the top and stops at 0 at the bottom.
    void SetAdd(bool up);
    /// Zeroes the wheels, whatever the flag.
    void SetClear(bool clear = true);

    int Increment() const { return m_Increment; }
    void SetIncrement(int increment);

    int NumDigits() const { return m_NumDigits; }
    void SetNumDigits(int count);

    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    QSize sizeHint() const override;

signals:
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int MostDigits = 4;

    int LargestValue() const;
    void Show(qint64 value);
    void LayoutDigits();

    int m_NumDigits = MostDigits;
    int m_Increment = 1;
    int m_Value = 0;
    int m_ShownValue = 0;
};

} // namespace mirabo
