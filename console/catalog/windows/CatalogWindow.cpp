#include "console/catalog/windows/CatalogWindow.h"

#include "console/catalog/CatalogSearch.h"
#include "console/catalog/windows/AddDiskDialog.h"
#include "console/catalog/windows/GameInfoPanel.h"
#include "console/foundation/Language.h"
#include "console/foundation/windows/ListGrid.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "controls/GlossButton.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace mirabo {
namespace {

enum DiskColumn { DiskId, DiskLabel };
enum ResultColumn { ResultLabel, ResultFile, ResultFolder };

} // namespace

CardItem CatalogWindow::Result::Item() const
{
    if (FileName.isEmpty())
        return {Folder.section('/', 0, -2), Folder.section('/', -1)};
    return {Folder, FileName};
}

CatalogWindow::CatalogWindow(const LibraryContext& context, QString& lastCatalogSearch, QWidget* parent)
    : Dialog("Form7", parent)
    , m_Context(context)
    , m_LastCatalogSearch(lastCatalogSearch)
{
    auto* rows = new QVBoxLayout(this);
    rows->addLayout(CreateSearchBar());

    auto* columns = new QHBoxLayout;
    columns->addWidget(CreateDiskList());
    columns->addWidget(CreateResultList(), 1);
    columns->addWidget(CreateGamePanel());
    rows->addLayout(columns);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CreateLabel("lblHint", this, GetLangString(TextId::ResultsHint)));
    bottom->addLayout(ButtonRow({AddCloseButton("GlossButton1")}));
    rows->addLayout(bottom);

    connect(this, &CatalogWindow::DisksChanged, this, &CatalogWindow::ClearResults);
    FinishLoading();
    FillDiskList();
    m_SearchText->setFocus(Qt::TabFocusReason);
}

QLayout* CatalogWindow::CreateSearchBar()
{
    m_SearchText = CreateNamed<QLineEdit>("Text1", this);
    m_SearchText->setText(m_LastCatalogSearch);
    m_SearchText->setPlaceholderText(GetLangString(TextId::SearchHint));
    m_SearchText->setAccessibleName(GetLangString(TextId::SearchText));

    m_SearchFiles = CreateNamed<QCheckBox>("Check1", this);
    m_SearchFiles->setText(GetLangString(TextId::SearchFiles));
    m_SearchFiles->setChecked(true);
    m_SearchFolders = CreateNamed<QCheckBox>("Check2", this);
    m_SearchFolders->setText(GetLangString(TextId::SearchFolders));
    m_SearchFolders->setChecked(true);

    const auto search = Exclusive([this] { Search(); });
    OnEnter(search);

    auto* bar = new QHBoxLayout;
    bar->addWidget(CreateLabel("Label1", this));
    bar->addWidget(m_SearchText, 1);
    bar->addWidget(m_SearchFiles);
    bar->addWidget(m_SearchFolders);
    bar->addWidget(AddButton("GlossButton4", search));
    return bar;
}

QWidget* CatalogWindow::CreateDiskList()
{
    constexpr int IdTwips = 600;
    constexpr int LabelTwips = 1450;

    auto* frame = CreateNamed<QGroupBox>("Frame1", this);
    m_Disks = CreateListGrid("RowGrid1", ListSelection::Multiple, frame);
    m_Disks->setAccessibleName(GetLangString(TextId::CatalogDisks));
    m_Disks->AddColumn(GetLangString(TextId::DiskIdColumn), IdTwips);
    m_Disks->AddColumn(GetLangString(TextId::DiskLabelColumn), LabelTwips);
    FitWidthToColumns(*m_Disks);

    auto* rows = new QVBoxLayout(frame);
    rows->addWidget(m_Disks);
    rows->addWidget(AddButton("GlossButton2", Exclusive([this] { AddDisk(); })));
    rows->addWidget(AddButton("GlossButton3", Exclusive([this] { DeleteDisks(); })));
    return frame;
}

QWidget* CatalogWindow::CreateResultList()
{
    constexpr int LabelTwips = 1800;
    constexpr int FileTwips = 2300;
    constexpr int FolderTwips = 5600;
    constexpr int ListHeight = 420;

    auto* frame = CreateNamed<QGroupBox>("Frame2", this);
    m_Results = CreateListGrid("RowGrid2", ListSelection::Single, frame);
    m_Results->setAccessibleName(GetLangString(TextId::SearchResults));
    m_Results->AddColumn(GetLangString(TextId::ResultDiskColumn), LabelTwips);
    m_Results->AddColumn(GetLangString(TextId::ResultFileColumn), FileTwips);
    m_Results->AddColumn(GetLangString(TextId::ResultFolderColumn), FolderTwips);
    m_Results->setMinimumSize(m_Results->sizeHint().width(), ListHeight);
    connect(m_Results, &RowGrid::Click, this, &CatalogWindow::ShowSelectedItemInfo);
    connect(m_Results, &RowGrid::RowColChanged, this, &CatalogWindow::ShowSelectedItemInfo);

    const auto go = Exclusive([this] { GoToResult(); });
    connect(m_Results, &RowGrid::DblClick, this, [this, go] {
        // The grid reports a double click on a column's header too.
        if (m_Results->MouseRow() != NoIndex)
            go();
    });
    // Enter searches, wherever the focus is.
    OnListKey(*m_Results, {Qt::Key_Space}, go);

    auto* menu = CreateNamed<QMenu>("mnuActions", this);
    menu->addAction(GetLangString(TextId::MenuAddToFavorites), this, Exclusive([this] { MarkResult(); }))
        ->setObjectName("mAddToFavorites");
    OnListMenu(*m_Results, [this, menu](QPoint at, bool) {
        if (CurrentResult())
            menu->popup(at);
    });

    m_ResultCount = CreateLabel("Label2", frame, "0");
    auto* count = new QHBoxLayout;
    count->addWidget(CreateLabel("Label3", frame));
    count->addWidget(m_ResultCount, 1);
    auto* rows = new QVBoxLayout(frame);
    rows->addWidget(m_Results);
    rows->addLayout(count);
    return frame;
}

QWidget* CatalogWindow::CreateGamePanel()
{
    constexpr int PanelWidth = 280;

    auto* frame = new QGroupBox(GetLangString(TextId::GamePanel), this);
    m_Panel = new GameInfoPanel(GameInfoPanel::Mode::ReadOnly, frame);
    m_Panel->setFixedWidth(PanelWidth);
    m_Panel->SetClickable({});
    (new QVBoxLayout(frame))->addWidget(m_Panel);
    return frame;
}

void CatalogWindow::FillDiskList()
{
    m_Disks->Clear();
    Attempt(m_Context.User, [this] {
        for (const CatalogDisk& disk : m_Context.Store.Disks())
            AddListRow(*m_Disks, {QString::number(disk.Id), disk.Label}, disk.Id);
    });
    SelectInsertedDisk();
}

void CatalogWindow::SelectInsertedDisk()
{
    const qint64 inserted = m_Context.Disk.CurrentDiskId;
    if (inserted < 1)
        return;
    for (int row = 0; row < m_Disks->ItemCount(); ++row)
        m_Disks->SetItemSelected(row, m_Disks->ItemData(row) == inserted);
}

QList<CatalogDisk> CatalogWindow::SelectedDisks() const
{
    QList<CatalogDisk> disks;
    for (const int row : m_Disks->SelectedRows())
        disks.append({m_Disks->ItemData(row), m_Disks->CellText(row, DiskLabel)});
    return disks;
}

void CatalogWindow::AddDisk()
{
    AddDiskDialog dialog(m_Context, this);
    connect(&dialog, &AddDiskDialog::DiskCatalogued, this, &CatalogWindow::DisksChanged);
    dialog.exec();
    FillDiskList();
}

void CatalogWindow::DeleteDisks()
{
    Prompts& user = m_Context.User;
    const QList<CatalogDisk> disks = SelectedDisks();
    if (disks.isEmpty())
        return user.ShowError(TextId::NoDiskToDelete);

    QString question = GetLangString(TextId::ConfirmDeleteDisks) + "\r\n\r\n";
    for (const CatalogDisk& disk : disks)
        question += '"' + disk.Label + " \"";
    if (!user.Confirm(question, TextId::ConfirmTitle))
        return;
    const bool withInformation = user.Confirm(TextId::ConfirmDeleteDiskInfo, TextId::ConfirmTitle);

    Attempt(user, [&] {
        const WaitCursor hourglass;
        Catalog& catalog = m_Context.Store;
        for (const CatalogDisk& disk : disks) {
            const QString uid = catalog.GetDiskUid(disk.Id);
            Transaction transaction(catalog.CatalogDb());
            catalog.DeleteDiskFromCatalog(disk.Id, true);
            transaction.Commit();
            // Last, because files cannot be rolled back.
            if (withInformation)
                DeleteDiskInfoFolder(catalog.DataFolder(), uid);
        }
    });
    emit DisksChanged();
    FillDiskList();
}

void CatalogWindow::Search()
{
    Prompts& user = m_Context.User;
    m_LastCatalogSearch = m_SearchText->text();
    const QList<CatalogDisk> disks = SelectedDisks();
    if (disks.isEmpty())
        return user.ShowError(TextId::NoDiskToSearch);

    ClearResults();
    const SearchRequest request{m_SearchText->text(), m_SearchFiles->isChecked(), m_SearchFolders->isChecked()};
    int disksAtLimit = 0;
    m_Results->SetRedraw(false);
    const bool searched = Attempt(user, [&] {
        const WaitCursor hourglass;
        for (const CatalogDisk& disk : disks) {
            const SearchResult result = SearchCatalog(m_Context.Store, disk.Id, request);
            for (const SearchMatch& match : result.Matches)
                AddListRow(*m_Results, {disk.Label, match.FileName, match.DirectoryPath}, disk.Id);
            disksAtLimit += result.LimitReached;
        }
    });
    m_Results->SetRedraw(true);
    m_ResultCount->setNum(m_Results->ItemCount());

    for (int disk = 0; disk < disksAtLimit; ++disk)
        user.ShowWarning(GetLangString(TextId::TooManyResults), TextId::NoticeTitle);
    if (searched && m_Results->ItemCount() == 0)
        user.ShowWarning(GetLangString(TextId::NothingFound), TextId::NoticeTitle);
}

void CatalogWindow::ClearResults()
{
    m_Results->Clear();
    m_ResultCount->setNum(0);
    m_Panel->ClearGameInfo();
    m_Panel->ClearGamePicture();
}

std::optional<CatalogWindow::Result> CatalogWindow::CurrentResult() const
{
    const int row = m_Results->Row();
    if (row == NoIndex || row >= m_Results->ItemCount())
        return std::nullopt;
    return Result{{m_Results->ItemData(row), m_Results->CellText(row, ResultLabel)},
                  CardPathOf(m_Results->CellText(row, ResultFolder)),
                  m_Results->CellText(row, ResultFile)};
}

std::optional<InfoFiles> CatalogWindow::CurrentInfoFiles()
{
    const auto result = CurrentResult();
    if (!result)
        return std::nullopt;
    QString uid;
    Attempt(m_Context.User, [&] { uid = m_Context.Store.GetDiskUid(result->Disk.Id); });
    return InfoFiles(m_Context.Store.DataFolder(), uid, result->Item());
}

void CatalogWindow::ShowSelectedItemInfo()
{
    if (const auto files = CurrentInfoFiles()) {
        m_Panel->LoadGamePicture(*files);
        m_Panel->LoadItemInfo(*files);
    }
}

void CatalogWindow::GoToResult()
{
    Prompts& user = m_Context.User;
    const auto result = CurrentResult();
    if (!result)
        return;

    if (!m_Context.State.CardConnected) {
        user.ShowError(TextId::CatalogNotConnected);
    } else if (m_Context.State.HasTape()) {
        user.ShowInformation(TextId::TapeAlreadyMounted, TextId::NoticeTitle);
    } else if (result->Disk.Id != m_Context.Disk.CurrentDiskId) {
        user.ShowWarning(GetLangString(TextId::InsertDisk) + result->Disk.Label, TextId::RequestTitle);
    } else if (EnterFolder(m_Context, result->Folder,
                           {GetLangString(TextId::CatalogFolderNotOpened) + result->Disk.Label,
                            GetLangString(TextId::ErrorTitle), MessageIcon::Critical})) {
        m_Context.Listing.SelectNameAfterList = result->FileName;
        m_Context.Card.RefreshDirList();
        accept();
    }
}

void CatalogWindow::MarkResult()
{
    if (const auto result = CurrentResult()) {
        const ItemType type = result->FileName.isEmpty() ? ItemType::Folder : ItemType::File;
        MarkFavorite(m_Context, result->Item(), type, result->Disk.Id);
    }
}

} // namespace mirabo
