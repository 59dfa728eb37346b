#include "console/foundation/windows/Dialog.h"

#include "console/foundation/windows/LocalizeForm.h"
#include "console/foundation/windows/WindowHelpers.h"

#include <QScopedValueRollback>
#include <QShortcut>

namespace mirabo {

Dialog::Dialog(const QString& name, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(name);
}

void Dialog::FinishLoading()
{
    LocalizeForm(*this);
    adjustSize();

    const QWidget* mainWindow = this;
    while (mainWindow->parentWidget())
        mainWindow = mainWindow->parentWidget();
    CenterFormOnParent(*this, *mainWindow);
}

std::function<void()> Dialog::Exclusive(std::function<void()> action)
{
    return [this, action = std::move(action)] {
        if (m_Busy)
            return;
        const QScopedValueRollback busy(m_Busy, true);
        action();
    };
}

void Dialog::OnEnter(const std::function<void()>& action)
{
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys({Qt::Key_Return, Qt::Key_Enter});
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, action);
}

} // namespace mirabo
