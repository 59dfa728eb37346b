#include "console/catalog/windows/GameInfoEditor.h"

#include "console/catalog/windows/GameInfoPanel.h"
#include "console/catalog/windows/LibraryActions.h"
#include "console/foundation/Language.h"
#include "console/foundation/Paths.h"
#include "console/foundation/windows/ValueLabel.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "controls/GlossButton.h"

#include <QBoxLayout>

namespace mirabo {
namespace {

constexpr int GroupSpacing = 14;

FileRequest RequestFor(TextId title, TextId kind, const QString& extension)
{
    return {GetLangString(title), {GetLangString(kind) + " (*." + extension + ")"}, extension};
}

} // namespace

GameInfoEditor::GameInfoEditor(const QString& item, InfoFiles files, Prompts& prompts, QWidget* parent)
    : Dialog("Form9", parent)
    , m_Files(std::move(files))
    , m_Prompts(prompts)
    , m_Panel(new GameInfoPanel(GameInfoPanel::Mode::Editable, this))
{
    constexpr QSize PanelSize(400, 500);

    auto* title = CreateNamed<ValueLabel>("Label3", this);
    title->setText(item);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    m_Panel->setMinimumSize(PanelSize);
    m_Panel->LoadItemInfo(m_Files);
    m_Panel->LoadGamePicture(m_Files);
    m_Panel->SetClickable(GameInfoPanel::Clickable::Manual);
    connect(m_Panel, &GameInfoPanel::ManualClicked, this, [this] { OpenManual(m_Prompts, m_Files); });

    auto* columns = new QHBoxLayout;
    columns->addWidget(m_Panel, 1);
    columns->addSpacing(GroupSpacing);
    columns->addLayout(CreateFileButtons());
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(title);
    rows->addLayout(columns);
    rows->addLayout(
        ButtonRow({AddButton("GlossButton1", Exclusive([this] { Save(); })), AddCloseButton("GlossButton2")}));
    FinishLoading();
    m_Panel->setFocus(Qt::TabFocusReason);
}

QLayout* GameInfoEditor::CreateFileButtons()
{
    auto* buttons = new QVBoxLayout;
    const auto add = [&](const QString& name, void (GameInfoEditor::*action)()) {
        GlossButton* button = AddButton(name, Exclusive(std::bind_front(action, this)));
        buttons->addWidget(button);
        return button;
    };

    // The two that remove have the same caption.
    add("GlossButton3", &GameInfoEditor::AttachPicture);
    Describe(*add("GlossButton4", &GameInfoEditor::RemovePicture), GetLangString(TextId::RemovePictureHint));
    buttons->addSpacing(GroupSpacing);
    add("GlossButton6", &GameInfoEditor::AttachManual);
    Describe(*add("GlossButton7", &GameInfoEditor::RemoveManual), GetLangString(TextId::RemoveManualHint));
    buttons->addSpacing(GroupSpacing);
    add("GlossButton5", &GameInfoEditor::FillFromFile);
    buttons->addStretch();
    return buttons;
}

bool GameInfoEditor::RequireIdentity()
{
    if (!m_Files.IsUsable())
        m_Prompts.ShowError(TextId::InfoNeedsIdentity);
    return m_Files.IsUsable();
}

void GameInfoEditor::Save()
{
    if (!RequireIdentity())
        return;

    const QString path = m_Files.Path(Companion::Information);
    GameInfoRecord stored;
    ReadGameInfo(path, stored);
    GameInfoRecord info = m_Panel->ReadGameInfoFields();
    info.Coding = stored.Coding;

    if (QString failure; WriteGameInfo(GetFolderFromPath(path), GetFileNameFromPath(path), info, &failure))
        accept();
    else
        m_Prompts.ShowError(GetLangString(TextId::InfoNotChanged, path + ": " + failure));
}

void GameInfoEditor::FillFromFile()
{
    const QString path = m_Prompts.BrowseForFile(
        {GetLangString(TextId::ChooseInfoFile), {GetLangString(TextId::InfoFileFilter)}, "nfo"});
    if (path.isEmpty())
        return;

    GameInfoRecord info;
    if (QString failure; ReadGameInfo(path, info, &failure))
        m_Panel->ShowGameInfo(info);
    else
        m_Prompts.ShowError(GetLangString(TextId::InfoFileUnusable) + failure);
}

void GameInfoEditor::AttachPicture()
{
    const FileRequest request = RequestFor(TextId::ChoosePicture, TextId::PictureFilter, "png");
    if (Attach(Companion::Picture, request, TextId::ConfirmReplacePicture))
        m_Panel->LoadGamePicture(m_Files);
}

void GameInfoEditor::RemovePicture()
{
    if (Remove(Companion::Picture, TextId::ConfirmRemovePicture))
        m_Panel->ClearGamePicture();
}

void GameInfoEditor::AttachManual()
{
    const FileRequest request = RequestFor(TextId::ChooseManual, TextId::ManualFilter, "pdf");
    if (Attach(Companion::Manual, request, TextId::ConfirmReplaceManual)) {
        m_Panel->ShowManual(true);
        m_Prompts.ShowInformation(TextId::ManualAttached, TextId::InformationTitle);
    }
}

void GameInfoEditor::RemoveManual()
{
    if (Remove(Companion::Manual, TextId::ConfirmRemoveManual)) {
        m_Panel->ShowManual(false);
        m_Prompts.ShowInformation(TextId::ManualRemoved, TextId::InformationTitle);
    }
}

bool GameInfoEditor::Attach(Companion companion, const FileRequest& request, TextId replaceQuestion)
{
    if (!RequireIdentity())
        return false;
    const QString source = m_Prompts.BrowseForFile(request);
    if (source.isEmpty() || (m_Files.Has(companion) && !m_Prompts.Confirm(replaceQuestion, TextId::ConfirmTitle)))
        return false;
    return Attempt(m_Prompts, [&] { m_Files.Attach(companion, source); });
}

bool GameInfoEditor::Remove(Companion companion, TextId question)
{
    return m_Files.Has(companion) && m_Prompts.Confirm(question, TextId::ConfirmTitle) &&
           Attempt(m_Prompts, [&] { m_Files.Remove(companion); });
}

} // namespace mirabo
