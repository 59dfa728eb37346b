#include "console/catalog/windows/PictureViewer.h"

#include "console/foundation/windows/PictureBox.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "controls/GlossButton.h"

#include <QVBoxLayout>

namespace mirabo {

PictureViewer::PictureViewer(const QPixmap& picture, QWidget* parent)
    : Dialog("Form11", parent)
{
    constexpr QSize Largest(800, 560);

    auto* box = CreateNamed<PictureBox>("imgGamePicture", this);
    box->SetPicture(picture);
    box->setMinimumSize(picture.size().scaled(Largest, Qt::KeepAspectRatio));
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(box);
    rows->addLayout(ButtonRow({AddCloseButton("GlossButton1")}));
    FinishLoading();
    box->setAccessibleName(windowTitle());
}

} // namespace mirabo
