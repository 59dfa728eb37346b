#pragma once

#include "console/catalog/windows/LibraryActions.h"
#include "console/foundation/windows/Dialog.h"

class QLineEdit;

namespace mirabo {

class RowGrid;

/// Reads an SD card that is inserted in this computer into the catalog, for the first time or again.
class AddDiskDialog : public Dialog
{
    Q_OBJECT

public:
    AddDiskDialog(const LibraryContext& context, QWidget* parent);

signals:
    void DiskCatalogued();

private:
    void CatalogSelectedDrive();
    QString IdentifyDrive(const QString& drivePath) const;
    /// Empty when the SD card is not to be read.
    QString ChooseLabel(const QString& uid);

    const LibraryContext& m_Context;
    RowGrid* m_Drives;
    QLineEdit* m_Label;
};

} // namespace mirabo
