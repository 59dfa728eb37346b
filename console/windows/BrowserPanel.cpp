#include "console/windows/BrowserPanel.h"

#include "console/foundation/Language.h"
#include "console/foundation/Texts.h"
#include "console/foundation/windows/ListGrid.h"
#include "console/foundation/windows/PictureBox.h"
#include "console/foundation/windows/ValueLabel.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/windows/Colours.h"
#include "controls/GlossButton.h"

#include <QGridLayout>
#include <QLineEdit>

namespace mirabo {
namespace {

constexpr int NameColumn = 0;
constexpr int SizeColumn = 1;
constexpr int NameColumnTwips = 3670;
constexpr int SizeColumnTwips = 1220;
/// A name wider than this is cut by its column.
constexpr int LongNamePixels = 3200 / 15;
constexpr qsizetype ShownPathLength = 50;
constexpr int CrowdedItemCount = 450;

} // namespace

QString ShortenPath(const QString& path, qsizetype limit)
{
    const QString cut = "....";
    return path.size() < limit ? path : cut + path.last(limit - cut.size());
}

BrowserPanel::BrowserPanel(const Services& services, QWidget* parent)
    : QGroupBox(GetLangString(TextId::SdCardPanel), parent)
    , m_Services(services)
    , m_SdPicture(CreateNamed<PictureBox>("Image7", this))
    , m_Disk(CreateNamed<ValueLabel>("Label11", this))
    , m_Root(CreateButton("btnRoot", this))
    , m_OneUp(CreateButton("btnOneUp", this))
    , m_Path(CreateNamed<QLineEdit>("Text3", this))
    , m_Count(CreateLabel("Label27", this))
    , m_Grid(CreateListGrid("RowGrid1", ListSelection::Multiple, this))
{
    m_Grid->AddColumn(GetLangString(TextId::NameColumn), NameColumnTwips);
    m_Grid->AddColumn(GetLangString(TextId::SizeColumn), SizeColumnTwips, GridAlignment::RightCenter,
                      GridDataType::Number);
    m_Grid->EnableDragDrop();
    m_Grid->setAccessibleName(title());

    LayOut();
    FollowGrid();
    FollowListing();
    connect(m_Root, &GlossButton::Click, this, &BrowserPanel::RootClicked);
    connect(m_OneUp, &GlossButton::Click, this, &BrowserPanel::OneUpClicked);
    BlockNavigation(true);
}

void BrowserPanel::LayOut()
{
    m_SdPicture->setFixedSize(26, 26);
    m_Path->setReadOnly(true);
    Describe(*m_Path, GetLangString(TextId::CurrentFolder));
    m_Count->setToolTip(GetLangString(TextId::ItemCount));
    m_Count->setFrameShape(QFrame::StyledPanel);
    m_Count->setAlignment(Qt::AlignCenter);
    m_Count->setFixedWidth(fontMetrics().horizontalAdvance("000000"));
    FitWidthToColumns(*m_Grid);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto* disk = new QHBoxLayout;
    disk->addWidget(m_SdPicture);
    disk->addWidget(m_Disk, 1);
    disk->addWidget(m_Root);
    disk->addWidget(m_OneUp);
    auto* folder = new QHBoxLayout;
    folder->addWidget(m_Path, 1);
    folder->addWidget(m_Count);

    auto* rows = new QVBoxLayout(this);
    rows->addLayout(disk);
    rows->addLayout(folder);
    rows->addWidget(m_Grid, 1);
}

void BrowserPanel::FollowGrid()
{
    connect(m_Grid, &RowGrid::Click, this, [this] {
        if (const QList<BrowserItem> selected = SelectedItems(); !selected.isEmpty())
            emit ItemChosen(selected.first().Name);
    });
    connect(m_Grid, &RowGrid::RowColChanged, this, [this] {
        if (const std::optional<BrowserItem> item = CurrentItem())
            emit ItemChosen(item->Name);
    });
    connect(m_Grid, &RowGrid::MouseMove, this, [this](Qt::MouseButtons buttons) {
        if (!buttons.testFlag(Qt::LeftButton))
            ShowHoverToolTip();
    });
    connect(m_Grid, &RowGrid::Scroll, this, [this] { m_Grid->setToolTip({}); });
}

void BrowserPanel::FollowListing()
{
    CardLink& link = m_Services.Link;
    // Rows that outlived their folder would stand for their namesakes in the new one.
    connect(&link, &CardLink::FolderLeft, this, &BrowserPanel::BeginListing);
    link.OnEvent(EV_DIR_START, this, [this] { BeginListing(); });
    link.Subscribe<DirectoryEntry>(this, [this](const DirectoryEntry& entry) { AddEntry(entry); });
    link.OnEvent(EV_DIR_SENT, this, [this] { EndListing(); });
    link.OnEvent(EV_DIR_FAILED, this, [this] {
        m_Grid->Clear();
        ResumePainting();
        ResetItemCount();
        m_Count->setText("0");
    });
    connect(&m_Services.Connection, &CardConnection::FolderChanged, this,
            [this] { m_Path->setText(ShortenPath(m_Services.State.CurrentDirPath, ShownPathLength)); });
}

void BrowserPanel::Show(WindowState state)
{
    switch (state) {
    case WindowState::TapeEjected:
        BlockNavigation(false);
        break;
    case WindowState::SdRemoved:
        ClearListing();
        ShowDiskText(GetLangString(TextId::NoSdCard));
        break;
    case WindowState::SdMounted:
        m_SdPicture->SetPicture(Picture::SdCard);
        BlockNavigation(false);
        break;
    case WindowState::Disconnected:
        ClearListing();
        ShowNoDisk();
        break;
    case WindowState::Connected:
        break;
    }
}

std::optional<BrowserItem> BrowserPanel::CurrentItem() const
{
    const int row = m_Grid->Row();
    return row >= 0 && row < m_Grid->ItemCount() ? std::optional(ItemAt(row)) : std::nullopt;
}

QList<BrowserItem> BrowserPanel::SelectedItems() const
{
    QList<BrowserItem> items;
    for (const int row : m_Grid->SelectedRows())
        items.append(ItemAt(row));
    return items;
}

BrowserItem BrowserPanel::ItemAt(int row) const
{
    return {m_Grid->CellText(row, NameColumn), static_cast<ItemType>(m_Grid->ItemData(row))};
}

void BrowserPanel::Deselect(const QString& name)
{
    if (const int row = m_Grid->FindItem(name, NameColumn, GridSearchMode::Equal, true); row != NoIndex)
        m_Grid->SetItemSelected(row, false);
}

void BrowserPanel::BlockNavigation(bool block)
{
    if (std::exchange(m_Blocked, block) == block)
        return;

    // A disabled widget loses the focus, and the arrow keys should go on where they were.
    if (block && isVisible())
        m_GridHadFocus = window()->focusWidget() == m_Grid;
    for (QWidget* control : std::initializer_list<QWidget*>{m_Grid, m_Root, m_OneUp})
        control->setEnabled(!block);
    if (!block && m_GridHadFocus)
        m_Grid->setFocus();
}

void BrowserPanel::ResetItemCount()
{
    m_Services.Listing.DirItemCount = 0;
    SetColour(*m_Count, QPalette::Window);
}

void BrowserPanel::ResumePainting()
{
    m_Grid->SetRedraw(true);
}

void BrowserPanel::BeginListing()
{
    ResetItemCount();
    m_Grid->Clear();
    m_Grid->SetRedraw(false);
}

void BrowserPanel::AddEntry(const DirectoryEntry& entry)
{
    // The name is set by itself, since AddItem would take a tab in it for the start of the next cell.
    const int row = m_Grid->AddItem();
    m_Grid->SetCellText(row, NameColumn, entry.Name);
    m_Grid->SetItemData(row, static_cast<int>(entry.Type));
    m_Grid->SetItemImage(row, QString(entry.Type == ItemType::Folder ? "FOLDER" : "FILE"));
    if (entry.Type == ItemType::File)
        m_Grid->SetCellText(row, SizeColumn, FormatFileSize(entry.Size));
    ++m_Services.Listing.DirItemCount;
}

void BrowserPanel::EndListing()
{
    ListingState& listing = m_Services.Listing;
    m_Grid->setToolTip(m_Grid->ItemCount() == 0 ? GetLangString(TextId::EmptyFolder) : QString());
    ResumePainting();
    SelectNamedItem();
    if (const int top = std::exchange(listing.RestoreTopRow, 0); top != 0 && m_Grid->ItemCount() > 0)
        m_Grid->SetTopRow(std::min(top, m_Grid->ItemCount()));

    m_Count->setText(QString::number(listing.DirItemCount));
    if (listing.DirItemCount > CrowdedItemCount)
        SetColour(*m_Count, QPalette::Window, Colour::CrowdedFolder);
}

void BrowserPanel::SelectNamedItem()
{
    const int row = m_Grid->FindItem(std::exchange(m_Services.Listing.SelectNameAfterList, {}), NameColumn);
    if (row != NoIndex) {
        m_Grid->SetItemSelected(row, true);
        m_Grid->SetTopRow(row);
    }
}

void BrowserPanel::ClearListing()
{
    BlockNavigation(true);
    m_Grid->Clear();
    m_Grid->setToolTip({});
    ResumePainting();
    ResetItemCount();
    m_Count->clear();
    m_Path->clear();
    m_SdPicture->Clear();
}

void BrowserPanel::ShowDisk(const QString& label)
{
    if (m_Services.State.InsertedDiskUid().isEmpty())
        ShowDiskText(GetLangString(TextId::DiskWithoutIdentity), Colour::Alert);
    else
        ShowDiskText(label.isEmpty() ? GetLangString(TextId::DiskNotInCatalog) : label);
}

void BrowserPanel::ShowDiskText(const QString& text, const QColor& colour)
{
    m_Disk->setText(text);
    SetColour(*m_Disk, QPalette::WindowText, colour);
}

void BrowserPanel::ShowHoverToolTip()
{
    const int row = m_Grid->MouseRow();
    if (row < 0 || row >= m_Grid->ItemCount())
        return;
    const QString name = ItemAt(row).Name;
    m_Grid->setToolTip(fontMetrics().horizontalAdvance(name) > LongNamePixels ? PlainToolTip(name) : QString());
}

} // namespace mirabo
