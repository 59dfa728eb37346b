#pragma once

#include "console/catalog/windows/LibraryActions.h"
#include "console/foundation/windows/Dialog.h"

class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;

namespace mirabo {

class GameInfoPanel;
class RowGrid;

/// Searches the catalogued SD cards, shows a result's game information and takes the card to it.
/// SD cards are added to the catalog and deleted from it here too.
class CatalogWindow : public Dialog
{
    Q_OBJECT

public:
    /// The search text is kept in lastCatalogSearch from one opening of the window to the next.
    CatalogWindow(const LibraryContext& context, QString& lastCatalogSearch, QWidget* parent);

    /// Selects the disk of the SD card that is in the card, if the catalog holds it.
    void SelectInsertedDisk();

signals:
    /// A disk was added, read again or deleted, so disk ids may mean something else.
    void DisksChanged();

private:
    struct Result
    {
        CatalogDisk Disk;
        QString Folder;   ///< A card path.
        QString FileName; ///< Empty when the result is the folder itself.

        CardItem Item() const;
    };

    QLayout* CreateSearchBar();
    QWidget* CreateDiskList();
    QWidget* CreateResultList();
    QWidget* CreateGamePanel();

    void FillDiskList();
    QList<CatalogDisk> SelectedDisks() const;
    void AddDisk();
    void DeleteDisks();

    void Search();
    void ClearResults();
    std::optional<Result> CurrentResult() const;
    std::optional<InfoFiles> CurrentInfoFiles();
    void ShowSelectedItemInfo();
    void GoToResult();
    void MarkResult();

    const LibraryContext& m_Context;
    QString& m_LastCatalogSearch;
    QLineEdit* m_SearchText = nullptr;
    QCheckBox* m_SearchFiles = nullptr;
    QCheckBox* m_SearchFolders = nullptr;
    RowGrid* m_Disks = nullptr;
    RowGrid* m_Results = nullptr;
    QLabel* m_ResultCount = nullptr;
    GameInfoPanel* m_Panel = nullptr;
};

} // namespace mirabo
