#include "console/foundation/windows/WindowHelpers.h"

#include "console/foundation/windows/Pictures.h"
#include "controls/GlossButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <cmath>

namespace mirabo {
namespace {

/// Halves go to the even neighbour.
int Centred(int parentStart, int parentLength, int length)
{
    return static_cast<int>(std::nearbyint(parentStart + (parentLength - length) / 2.0));
}

} // namespace

QLabel* CreateLabel(const QString& name, QWidget* parent, const QString& text)
{
    auto* label = CreateNamed<QLabel>(name, parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

GlossButton* CreateButton(const QString& name, QWidget* parent)
{
    auto* button = CreateNamed<GlossButton>(name, parent);
    button->SetFont(QFont());
    return button;
}

void Describe(QWidget& control, const QString& description)
{
    control.setToolTip(description);
    control.setAccessibleName(description);
}

void CenterFormOnParent(QWidget& child, const QWidget& parent)
{
    const QRect area = parent.frameGeometry();
    const QSize size = child.frameSize();
    child.move(Centred(area.x(), area.width(), size.width()), Centred(area.y(), area.height(), size.height()));
}

void BringFormToFront(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

void SetTopMost(QWidget& window, bool topMost)
{
    // Qt hides a window whose flags change.
    const bool visible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    if (visible)
        window.show();
}

void SetWindowIcons(QWidget& window, bool alsoOwner)
{
    const QIcon icon = LoadResourcePicture(Picture::Console);
    window.setWindowIcon(icon);
    if (alsoOwner)
        QApplication::setWindowIcon(icon);
}

void ScrollListToBottom(QAbstractItemView& list)
{
    list.scrollToBottom();
}

void SelectComboByItemData(QComboBox& combo, int value)
{
    if (const int index = combo.findData(value); index >= 0)
        combo.setCurrentIndex(index);
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace mirabo
