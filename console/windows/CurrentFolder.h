#pragma once

#include "console/windows/Services.h"

// Commands name an item without its folder, and keys, clicks and the card's own news go on arriving inside every wait
// and under every box. These two keep a name from reaching a folder that it was not meant for.
namespace mirabo {

/// Runs an action of the user's that relies on the current folder, unless another one is under way.
void UseFolder(BusyFlags& busy, const std::function<void()>& action);

/// Notices when the card leaves its present folder, as it does with a new connection or another SD card.
class FolderWatch
{
public:
    explicit FolderWatch(const Services& services);

    /// False, after telling the user, once the card has left.
    [[nodiscard]] bool RequireSameFolder() const;

private:
    const Services& m_Services;
    int m_FolderChanges;
};

} // namespace mirabo
