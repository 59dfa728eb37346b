#pragma once

#include "console/foundation/windows/Dialog.h"
#include "console/windows/CurrentFolder.h"

#include <optional>

class QFormLayout;
class QLineEdit;

// The two dialogs in which the user names something on the card. Both stay open when the card refuses.
namespace mirabo {

class NameDialog : public Dialog
{
    Q_OBJECT

protected:
    NameDialog(const QString& name, const Services& services, QWidget* parent);

    /// Adds the text box under what the form holds already, and the two buttons under that.
    QLineEdit* Complete(QFormLayout* form, const QString& captionName, const QString& boxName);
    virtual void Submit(const QString& name) = 0;
    /// The spelling that the card and the catalog are given; nothing, after telling the user, when the card cannot
    /// store the name.
    std::optional<QString> SpellingToStore(const QString& name) const;

    const Services& m_Services;

private:
    FolderWatch m_Folder;
};

class CreateFolderDialog : public NameDialog
{
    Q_OBJECT

public:
    CreateFolderDialog(const Services& services, QWidget* parent);

signals:
    void Created(const QString& name);

private:
    void Submit(const QString& name) override;
};

class RenameDialog : public NameDialog
{
    Q_OBJECT

public:
    RenameDialog(QString currentName, ItemType kind, const Services& services, QWidget* parent);

signals:
    void Renamed(const QString& newName);

private:
    void Submit(const QString& name) override;

    QString m_CurrentName;
    ItemType m_RenameItemKind;
};

} // namespace mirabo
