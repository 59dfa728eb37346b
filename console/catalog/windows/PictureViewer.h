#pragma once

#include "console/foundation/windows/Dialog.h"

namespace mirabo {

/// A game's picture in a window of its own.
class PictureViewer : public Dialog
{
    Q_OBJECT

public:
    PictureViewer(const QPixmap& picture, QWidget* parent);
};

} // namespace mirabo
