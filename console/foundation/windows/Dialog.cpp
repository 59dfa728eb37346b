#include "console/foundation/windows/Dialog.h"

#include "console/foundation/windows/LocalizeForm.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "controls/GlossButton.h"

#include <QHBoxLayout>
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

GlossButton* Dialog::AddButton(const QString& name, const std::function<void()>& action)
{
    auto* button = CreateButton(name, this);
    connect(button, &GlossButton::Click, this, action);
    return button;
}

GlossButton* Dialog::AddCloseButton(const QString& name)
{
    return AddButton(name, [this] { reject(); });
}

QLayout* Dialog::ButtonRow(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    return row;
}

} // namespace mirabo
