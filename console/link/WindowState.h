#pragma once

namespace mirabo {

/// A change of the link, the SD card or the deck, which the main window shows with each panel in its own controls.
enum class WindowState {
    TapeEjected,
    SdRemoved,
    SdMounted,
    Disconnected,
    Connected, ///< Linked, though the card may still be busy with its reset.
};

} // namespace mirabo
