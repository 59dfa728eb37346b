#include "translator/StopSignals.h"

#include <atomic>
#include <initializer_list>

#include <unistd.h>

namespace mirabo::translator {
namespace {

constexpr std::initializer_list<int> StopSignals = {SIGHUP, SIGINT, SIGTERM};

std::atomic<const char*> DraftPath = nullptr;
static_assert(std::atomic<const char*>::is_always_lock_free, "the handler may only read a lock-free atomic");

sigset_t StopSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : StopSignals)
        sigaddset(&set, signal);
    return set;
}

void RemoveDraftAndStop(int signal)
{
    if (const char* const path = DraftPath.load())
        unlink(path);
    // The action is the default again by now: the run ends as the signal would have ended it.
    raise(signal);
}

} // namespace

void RemoveDraftOnStop()
{
    struct sigaction action = {};
    action.sa_handler = RemoveDraftAndStop;
    action.sa_mask = StopSignalSet();
    action.sa_flags = SA_RESETHAND;
    for (const int signal : StopSignals) {
        struct sigaction previous = {};
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

void SetDraftToRemove(const char* path)
{
    DraftPath.store(path);
}

StopSignalsHeld::StopSignalsHeld()
{
    const sigset_t stopSignals = StopSignalSet();
    sigprocmask(SIG_BLOCK, &stopSignals, &m_Previous);
}

StopSignalsHeld::~StopSignalsHeld()
{
    sigprocmask(SIG_SETMASK, &m_Previous, nullptr);
}

} // namespace mirabo::translator
