#pragma once

namespace mirabo {

/// What the main window shows after a change of the link, the SD card or the deck, each panel in its own controls.
enum class WindowState {
    TapeEjected,
    SdRemoved,
    SdMounted,
    Disconnected,
    Connected, ///< Linked, though the card may still be busy with its reset.
};

} // namespace mirabo
