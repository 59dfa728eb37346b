#pragma once

namespace mirabo {

/// What the console itself is busy with. Each flag is set by the operation that it stands for, for as long as that
/// runs, through a scoped guard or `WindowLock`.
struct BusyFlags
{
    bool TransferBusy = false;
    bool FolderInUse = false; ///< An operation under way relies on the current folder staying what it is.
    bool AzimuthWindowOpen = false;
    int WindowLocks = 0; ///< How many operations are keeping the main window disabled.

    bool IsFolderBusy() const { return FolderInUse || TransferBusy; }
};

} // namespace mirabo
