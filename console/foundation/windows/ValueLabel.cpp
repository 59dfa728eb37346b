#include "console/foundation/windows/ValueLabel.h"

#include <QHelpEvent>
#include <QStylePainter>
#include <QTextDocument>
#include <QToolTip>

namespace mirabo {

ValueLabel::ValueLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

bool ValueLabel::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || FittedText() == text())
        return QLabel::event(event);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), PlainToolTip(text()), this);
    return true;
}

void ValueLabel::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    drawFrame(&painter);
    painter.drawItemText(TextArea(), alignment().toInt() | Qt::TextSingleLine, palette(), isEnabled(), FittedText(),
                         foregroundRole());
}

QRect ValueLabel::TextArea() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QString ValueLabel::FittedText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, TextArea().width());
}

QString PlainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

} // namespace mirabo
