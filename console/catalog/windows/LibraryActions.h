#pragma once

#include "console/catalog/Catalog.h"
#include "console/catalog/InfoFiles.h"
#include "console/foundation/Prompts.h"
#include "console/link/CardAccess.h"
#include "console/link/CardState.h"
#include "platform/RemovableDrives.h"

#include <functional>

// What more than one of the catalog's windows does.
namespace mirabo {

using DriveLister = std::function<QList<platform::RemovableDrive>()>;

/// The catalog's record of the SD card that the card holds.
struct InsertedDisk
{
    qint64 CurrentDiskId = NoDisk;
    bool DiskInCatalog = false;
};

/// What the catalog's windows work on. It outlives them.
struct LibraryContext
{
    Catalog& Store;
    const CardState& State;
    const InsertedDisk& Disk;
    ListingState& Listing;
    CardAccess& Card;
    Prompts& User;
    DriveLister ListDrives;
};

/// Runs the work; false when it failed and the user has been told why. The text introduces a failure that is not the
/// database's.
bool Attempt(Prompts& prompts, const std::function<void()>& work, TextId fileFailure = TextId::InfoNotChanged);

/// Adds the favourite, and tells the user how that went.
void MarkFavorite(const LibraryContext& context, const CardItem& item, ItemType type, qint64 diskId);

void OpenManual(Prompts& prompts, const InfoFiles& files);

/// Makes the folder, a card path, the card's current one. Otherwise false, and the user has been told why: with this
/// message when the card could not enter it.
bool EnterFolder(const LibraryContext& context, const QString& folder, const Message& failure);

} // namespace mirabo
