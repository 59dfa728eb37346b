#pragma once

#include <QString>

class QAbstractItemView;
class QComboBox;
class QLabel;
class QWidget;

namespace mirabo {

class GlossButton;

/// Creates a child object under the name by which LocalizeForm and the tests find it.
template <typename Object, typename Parent>
Object* CreateNamed(const QString& name, Parent* parent)
{
    auto* object = new Object(parent);
    object->setObjectName(name);
    return object;
}

/// A label that shows its text as it is. Names from a card or a file must never be taken for markup.
QLabel* CreateLabel(const QString& name, QWidget* parent, const QString& text = {});

/// A button in the font of the rest of its window.
GlossButton* CreateButton(const QString& name, QWidget* parent);

/// Gives a control that has no caption its tool tip and its accessible name.
void Describe(QWidget& control, const QString& description);

/// The child keeps its size, and is not kept inside the screen.
void CenterFormOnParent(QWidget& child, const QWidget& parent);

/// Restores the window if it is minimised, and raises it.
void BringFormToFront(QWidget& window);

void SetTopMost(QWidget& window, bool topMost);

/// Gives the window the console's icon; with alsoOwner, the whole program.
void SetWindowIcons(QWidget& window, bool alsoOwner);

void ScrollListToBottom(QAbstractItemView& list);

/// Changes nothing when no entry has that data.
void SelectComboByItemData(QComboBox& combo, int value);

/// Shows the hourglass while it lives.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY_MOVE(WaitCursor)
};

} // namespace mirabo
