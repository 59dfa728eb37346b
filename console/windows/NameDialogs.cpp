#include "console/windows/NameDialogs.h"

#include "console/foundation/CardNames.h"
#include "console/foundation/CodePages.h"
#include "console/foundation/Texts.h"
#include "console/foundation/windows/ValueLabel.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/link/Exchange.h"
#include "controls/GlossButton.h"

#include <QFormLayout>
#include <QLineEdit>

namespace mirabo {

NameDialog::NameDialog(const QString& name, const Services& services, QWidget* parent)
    : Dialog(name, parent)
    , m_Services(services)
    , m_Folder(services)
{}

QLineEdit* NameDialog::Complete(QFormLayout* form, const QString& captionName, const QString& boxName)
{
    constexpr int BoxWidth = 320;

    QLabel* caption = CreateLabel(captionName, this);
    auto* box = CreateNamed<QLineEdit>(boxName, this);
    box->setMinimumWidth(BoxWidth);
    caption->setBuddy(box);
    form->addRow(caption, box);

    const auto submit = Exclusive([this, box] {
        if (m_Folder.RequireSameFolder())
            Submit(box->text());
        else
            reject();
    });
    OnEnter(submit);
    auto* rows = new QVBoxLayout(this);
    rows->addLayout(form);
    rows->addLayout(ButtonRow({AddButton("GlossButton1", submit), AddCloseButton("GlossButton2")}));
    FinishLoading();
    return box;
}

std::optional<QString> NameDialog::SpellingToStore(const QString& name) const
{
    CardName checked = CheckCardName(name);
    if (checked.Refusal) {
        m_Services.Prompts.ShowError(*checked.Refusal);
        return std::nullopt;
    }
    return std::move(checked.Spelling);
}

CreateFolderDialog::CreateFolderDialog(const Services& services, QWidget* parent)
    : NameDialog("Form12", services, parent)
{
    Complete(new QFormLayout, "Label1", "Text1");
}

void CreateFolderDialog::Submit(const QString& name)
{
    if (name.isEmpty()) {
        m_Services.Prompts.ShowError(TextId::FolderNameMissing);
        return;
    }
    const std::optional<QString> spelling = SpellingToStore(name);
    if (spelling && Exchange(m_Services.Link).Run(CMD_DIRCREATE, AnsiToOemString(*spelling)) == OK) {
        emit Created(*spelling);
        accept();
    }
}

RenameDialog::RenameDialog(QString currentName, ItemType kind, const Services& services, QWidget* parent)
    : NameDialog("Form13", services, parent)
    , m_CurrentName(std::move(currentName))
    , m_RenameItemKind(kind)
{
    auto* current = CreateNamed<ValueLabel>("Label3", this);
    current->setText(m_CurrentName);
    auto* form = new QFormLayout;
    form->addRow(CreateLabel("Label1", this), current);

    QLineEdit* box = Complete(form, "Label2", "Text2");
    box->setText(m_CurrentName);
    box->selectAll();
}

void RenameDialog::Submit(const QString& name)
{
    if (m_RenameItemKind == ItemType::File && !IsRawTapeFile(name)) {
        m_Services.Prompts.ShowError(TextId::RenameNeedsTapeExtension);
        return;
    }
    const std::optional<QString> spelling = SpellingToStore(name);
    if (!spelling)
        return;
    const QByteArray names = AnsiToOemString(m_CurrentName) + '|' + AnsiToOemString(*spelling);
    if (Exchange(m_Services.Link).Run(CMD_RENAME, names) == OK) {
        emit Renamed(*spelling);
        accept();
    }
}

} // namespace mirabo
