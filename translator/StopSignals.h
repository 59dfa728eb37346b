#pragma once

// A run that Ctrl-C, a hang-up or a request to terminate stops removes the file it was making, as a failed run does.
// The handler does only what is safe in a signal handler: it unlinks a path that was set aside beforehand.

#include <signal.h>

namespace mirabo::translator {

/// Once, from main(), so that the library leaves the signals of any other program alone. A signal that the run was
/// started with ignored stays ignored.
void RemoveDraftOnStop();

/// The file that a stop removes, or nullptr. The text must stay as it is until it is replaced.
void SetDraftToRemove(const char* path);

/// Holds the stop signals back for its lifetime, so that a draft is created and set aside in one step.
class StopSignalsHeld
{
public:
    StopSignalsHeld();
    ~StopSignalsHeld();
    StopSignalsHeld(const StopSignalsHeld&) = delete;
    StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

private:
    sigset_t m_Previous;
};

} // namespace mirabo::translator
