#pragma once

#include <QLabel>

namespace mirabo {

/// One line of plain text that comes from outside. However long it is, it takes only the room that the layout gives
/// it: what does not fit is cut with an ellipsis, and the tool tip shows the whole.
class ValueLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ValueLabel(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextArea() const;
    QString FittedText() const;
};

/// A tool tip that shows the text as it is, whatever markup it seems to hold.
QString PlainToolTip(const QString& text);

} // namespace mirabo
