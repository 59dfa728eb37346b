#pragma once

namespace mirabo {

/// What an item of an SD card is. The numbers are stored in the catalog, and in the ItemData of the browser's rows.
enum class ItemType { File = 1, Folder = 2 };

} // namespace mirabo
