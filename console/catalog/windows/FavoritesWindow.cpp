#include "console/catalog/windows/FavoritesWindow.h"

#include "console/catalog/Favorites.h"
#include "console/foundation/Language.h"
#include "console/foundation/windows/ListGrid.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "controls/GlossButton.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace mirabo {
namespace {

constexpr int NameColumn = 1;

} // namespace

FavoritesWindow::FavoritesWindow(const LibraryContext& context, QWidget* parent)
    : Dialog("Form10", parent)
    , m_Context(context)
    , m_SearchText(CreateNamed<QLineEdit>("Text1", this))
    , m_Grid(CreateListGrid("RowGrid1", ListSelection::Multiple, this))
{
    constexpr int LabelTwips = 2100;
    constexpr int NameTwips = 5850;
    constexpr int ListHeight = 380;
    constexpr int SearchDelayMs = 500;

    m_Grid->setAccessibleName(GetLangString(TextId::FavoritesTitle));
    m_Grid->AddColumn(GetLangString(TextId::FavoriteDiskColumn), LabelTwips);
    m_Grid->AddColumn(GetLangString(TextId::FavoriteItemColumn), NameTwips);
    m_Grid->setMinimumSize(m_Grid->sizeHint().width(), ListHeight);
    connect(m_Grid, &RowGrid::DblClick, this, Exclusive([this] { OpenFavorite(m_Grid->MouseRow()); }));
    OnListKey(*m_Grid, {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter},
              Exclusive([this] { OpenFavorite(m_Grid->Row()); }));

    auto* searchDelay = CreateNamed<QTimer>("Timer1", this);
    searchDelay->setSingleShot(true);
    searchDelay->setInterval(SearchDelayMs);
    connect(searchDelay, &QTimer::timeout, this, &FavoritesWindow::ScrollToMatch);
    connect(m_SearchText, &QLineEdit::textChanged, searchDelay, [searchDelay] {
        if (!searchDelay->isActive())
            searchDelay->start();
    });
    m_SearchText->setAccessibleName(GetLangString(TextId::FindFavorite));

    auto* search = new QHBoxLayout;
    search->addWidget(CreateLabel("Label1", this));
    search->addWidget(m_SearchText);
    // Delete asks no question, so it keeps away from Close.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton("GlossButton2", Exclusive([this] { DeleteSelected(); })));
    buttons->addLayout(ButtonRow({AddCloseButton("GlossButton1")}));
    auto* rows = new QVBoxLayout(this);
    rows->addLayout(search);
    rows->addWidget(m_Grid);
    rows->addWidget(CreateLabel("lblHint", this, GetLangString(TextId::FavoritesHint)));
    rows->addLayout(buttons);
    FinishLoading();
    LoadFavorites();
}

void FavoritesWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_SearchText->setFocus();
    Dialog::changeEvent(event);
}

void FavoritesWindow::LoadFavorites()
{
    m_Grid->Clear();
    Attempt(m_Context.User, [this] {
        for (const Favorite& favorite : ReadFavorites(m_Context.Store))
            AddListRow(*m_Grid, {favorite.DiskLabel, favorite.ItemName}, favorite.Id);
    });
    m_Grid->Sort(NameColumn, GridSortOrder::Ascending);
}

void FavoritesWindow::ScrollToMatch()
{
    if (const int row = m_Grid->FindItem('*' + m_SearchText->text(), NameColumn, GridSearchMode::Like); row != NoIndex)
        m_Grid->SetTopRow(row);
}

void FavoritesWindow::OpenFavorite(int row)
{
    if (!m_Context.State.CardConnected)
        return ShowError(
            "To Automatically select the file/directory of interest please make sure you're connected to MIRABO card!");
    if (row == NoIndex || row >= m_Grid->ItemCount())
        return;

    ItemPlace place;
    QString label;
    const auto locate = [&] {
        place = LocateFavorite(m_Context.Store, m_Grid->ItemData(row));
        label = m_Context.Store.GetDiskLabel(place.DiskId);
    };
    if (!Attempt(m_Context.User, locate))
        return;

    if (place.DiskId != m_Context.Disk.CurrentDiskId) {
        m_Context.User.ShowMessageW(
            {"To Automatically select the file of interest please insert the SD Card named: " + label, "REQUEST",
             MessageIcon::Exclamation});
    } else if (EnterFolder(m_Context, place.Folder,
                           {"The requested directory could NOT be opened !" + label, "ERROR", MessageIcon::Critical})) {
        m_Context.Listing.TopRowStack.clear();
        m_Context.Listing.SelectNameAfterList = place.FileName;
        m_Context.Card.RefreshDirList();
        accept();
    }
}

void FavoritesWindow::DeleteSelected()
{
    if (m_Grid->ItemCount() == 0)
        return ShowError("No elements to delete!", "ERROR!");
    if (m_Grid->SelectedCount() == 0)
        return ShowError("You MUST select the item you want to delete from the Favorites!", "ERROR!");

    QList<qint64> ids;
    for (const int row : m_Grid->SelectedRows())
        ids.append(m_Grid->ItemData(row));
    try {
        DeleteFavorites(m_Context.Store, ids);
    } catch (const DatabaseError& error) {
        return ShowError("Critical Database Error: " + error.Description());
    }
    LoadFavorites();
}

void FavoritesWindow::ShowError(const QString& text, const QString& title)
{
    m_Context.User.ShowMessageW({text, title, MessageIcon::Critical});
}

} // namespace mirabo
