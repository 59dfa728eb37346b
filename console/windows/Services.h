#pragma once

#include "console/foundation/EventPump.h"
#include "console/foundation/Prompts.h"
#include "console/foundation/Settings.h"
#include "console/link/CardLink.h"
#include "console/link/CardState.h"

namespace mirabo {

/// What the pieces of the main window work with. All of it belongs to the Console, and outlives them.
struct Services
{
    QString DataFolder;
    mirabo::Settings& Settings;
    CardState& State;
    ListingState& Listing;
    CardLink& Link;
    EventPump& Pump;
    mirabo::Prompts& Prompts;
};

} // namespace mirabo
