#include "console/windows/CurrentFolder.h"

#include <QScopedValueRollback>

namespace mirabo {

void UseFolder(BusyFlags& busy, const std::function<void()>& action)
{
    if (busy.IsFolderBusy())
        return;
    const QScopedValueRollback inUse(busy.FolderInUse, true);
    action();
}

FolderWatch::FolderWatch(const Services& services)
    : m_Services(services)
    , m_FolderChanges(services.State.FolderChanges)
{}

bool FolderWatch::RequireSameFolder() const
{
    if (m_Services.State.FolderChanges == m_FolderChanges)
        return true;
    if (!m_Services.Pump.IsQuitting())
        m_Services.Prompts.ShowError(TextId::FolderLeft);
    return false;
}

} // namespace mirabo
