#pragma once

#include "console/catalog/windows/LibraryActions.h"
#include "console/foundation/windows/Dialog.h"

class QLineEdit;

namespace mirabo {

class RowGrid;

/// The favourites of all SD cards. A double click takes the card to one of them.
class FavouritesWindow : public Dialog
{
    Q_OBJECT

public:
    FavouritesWindow(const LibraryContext& context, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void LoadFavorites();
    void ScrollToMatch();
    void OpenFavourite();
    void DeleteSelected();
    void ShowError(const QString& text, const QString& title = "ERROR");

    const LibraryContext& m_Context;
    QLineEdit* m_SearchText;
    RowGrid* m_Grid;
};

} // namespace mirabo
