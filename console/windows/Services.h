#pragma once

#include "console/foundation/EventPump.h"
#include "console/foundation/Prompts.h"
#include "console/foundation/Settings.h"
#include "console/link/CardConnection.h"
#include "console/windows/BusyFlags.h"

namespace mirabo {

/// What the pieces of the main window work with. All of it belongs to the Console, and outlives them.
/// The card's state is the connection's to keep: here it is only read, and its changes are heard from the connection.
struct Services
{
    QString DataFolder;
    mirabo::Settings& Settings;
    const CardConnection& Connection;
    const CardState& State;
    BusyFlags& Busy;
    ListingState& Listing;
    CardLink& Link;
    EventPump& Pump;
    mirabo::Prompts& Prompts;
};

} // namespace mirabo
