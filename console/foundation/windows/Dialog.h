#pragma once

#include <QDialog>

#include <functional>

namespace mirabo {

class GlossButton;

/// What the console's dialogs share: captions from the language library, a place over the middle of the main window,
/// and actions that cannot be started twice.
class Dialog : public QDialog
{
    Q_OBJECT

protected:
    /// The name is the dialog's object name, and its key in LocalizeForm.
    Dialog(const QString& name, QWidget* parent);

    /// Captions, sizes and places the dialog. Call it once the controls are laid out.
    void FinishLoading();

    /// Wraps an action that waits for the card or for the user. Keys and clicks still arrive during such a wait;
    /// those that would start another wrapped action are ignored.
    std::function<void()> Exclusive(std::function<void()> action);

    /// Runs the action when Enter is pressed anywhere in the dialog.
    void OnEnter(const std::function<void()>& action);

    GlossButton* AddButton(const QString& name, const std::function<void()>& action);
    GlossButton* AddCloseButton(const QString& name);

    /// The dialog's last row, with the buttons at its right end.
    static QLayout* ButtonRow(std::initializer_list<QWidget*> buttons);

private:
    bool m_Busy = false;
};

} // namespace mirabo
