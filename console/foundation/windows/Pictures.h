#pragma once

#include <QIcon>
#include <QPixmap>

namespace mirabo {

/// The console's own drawings, in resources/pictures.
enum class Picture {
    SdCard = 1,
    TapeMounted = 2,
    TapeEmpty = 3,
    FastForward = 101,
    Play = 102,
    Record = 103,
    Rewind = 104,
    Stop = 105,
    Eject = 106,
    Manual = 107,
    Console,
    Folder,
    File,
    Index,
    Error,
    Information,
    Question,
    Warning,
    Azimuth,
    ResetCard,
    ResetCounter,
};

/// Sharp at every size, and the same icon each time. A picture that the program does not hold is a NumberedError.
QIcon LoadResourcePicture(Picture picture);

/// Judged by its bytes, not by its name; null when the file cannot be read or is no picture.
QPixmap LoadPictureFile(const QString& path);

} // namespace mirabo
