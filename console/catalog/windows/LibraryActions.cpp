#include "console/catalog/windows/LibraryActions.h"

#include "console/catalog/Favorites.h"
#include "console/foundation/CodePages.h"
#include "console/foundation/Language.h"

namespace mirabo {

bool Attempt(Prompts& prompts, const std::function<void()>& work, TextId fileFailure)
{
    QString message;
    try {
        work();
        return true;
    } catch (const DatabaseError& error) {
        message = GetLangString(TextId::DatabaseError) + error.Description();
    } catch (const NumberedError& error) {
        message = GetLangString(fileFailure, error.Description());
    }
    prompts.ShowError(message);
    return false;
}

void MarkFavorite(const LibraryContext& context, const CardItem& item, ItemType type, qint64 diskId)
{
    FavoriteOutcome outcome{};
    if (!Attempt(context.User, [&] { outcome = AddToFavorites(context.Store, item, type, diskId); }))
        return;

    using enum TextId;
    const bool isFolder = type == ItemType::Folder;
    switch (outcome) {
    case FavoriteOutcome::Added:
        return context.User.ShowInformation(isFolder ? FolderAddedToFavorites : FileAddedToFavorites, InformationTitle);
    case FavoriteOutcome::AlreadyThere:
        return context.User.ShowError(isFolder ? FolderIsFavorite : FileIsFavorite);
    case FavoriteOutcome::FolderUnknown:
        return context.User.ShowError(FavoriteFolderUnknown);
    case FavoriteOutcome::FileUnknown:
        return context.User.ShowError(FavoriteFileUnknown);
    }
}

void OpenManual(Prompts& prompts, const InfoFiles& files)
{
    if (files.Has(Companion::Manual))
        prompts.OpenDocument(files.Path(Companion::Manual));
    else
        prompts.ShowInformation(TextId::NoManual, TextId::InformationTitle);
}

bool EnterFolder(const LibraryContext& context, const QString& folder, const Message& failure)
{
    // Sent with "?" in place of what its code page lacks, the path would lead the card to another folder or to none.
    if (!FitsOemCodePage(folder)) {
        context.User.ShowError(GetLangString(TextId::UnusableName, folder));
        return false;
    }
    if (!folder.isEmpty() && context.Card.SendCommandWithTimeout(CMD_DIRSET, AnsiToOemString(folder)) == OK)
        return true;
    context.User.ShowMessageW(failure);
    return false;
}

} // namespace mirabo
