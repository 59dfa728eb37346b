#pragma once

#include "console/catalog/windows/LibraryActions.h"
#include "console/foundation/windows/Dialog.h"

class QLineEdit;

namespace mirabo {

class RowGrid;

/// The favourites of all SD cards. Choosing one takes the card to it.
class FavoritesWindow : public Dialog
{
    Q_OBJECT

public:
    FavoritesWindow(const LibraryContext& context, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void LoadFavorites();
    void ScrollToMatch();
    void OpenFavorite(int row);
    void DeleteSelected();
    void ShowError(const QString& text, const QString& title = "ERROR");

    const LibraryContext& m_Context;
    QLineEdit* m_SearchText;
    RowGrid* m_Grid;
};

} // namespace mirabo
