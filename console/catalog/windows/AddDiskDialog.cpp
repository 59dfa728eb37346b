#include "console/catalog/windows/AddDiskDialog.h"

#include "console/catalog/CardScan.h"
#include "console/catalog/DiskIdentity.h"
#include "console/foundation/EventPump.h"
#include "console/foundation/Language.h"
#include "console/foundation/windows/ListGrid.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "controls/GlossButton.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace mirabo {

AddDiskDialog::AddDiskDialog(const LibraryContext& context, QWidget* parent)
    : Dialog("Form8", parent)
    , m_Context(context)
{
    // Mount points are long, and only their ends tell them apart.
    constexpr int DriveTwips = 5400;
    constexpr int ListHeight = 130;

    auto* frame = CreateNamed<QGroupBox>("Frame1", this);
    m_Drives = CreateListGrid("RowGrid1", ListSelection::Single, frame);
    m_Drives->setAccessibleName(GetLangString(TextId::Drives));
    m_Drives->AddColumn(GetLangString(TextId::DriveColumn), DriveTwips);
    m_Drives->setFixedHeight(ListHeight);
    FitWidthToColumns(*m_Drives);
    for (const platform::RemovableDrive& drive : context.ListDrives())
        AddListRow(*m_Drives, {drive.DeviceID});

    QLabel* hint = CreateLabel("lblNoDrives", frame, GetLangString(TextId::NoDrives));
    hint->setWordWrap(true);
    hint->setVisible(m_Drives->ItemCount() == 0);

    QLabel* caption = CreateLabel("Label1", this);
    m_Label = CreateNamed<QLineEdit>("Text1", this);
    caption->setBuddy(m_Label);

    const auto catalog = Exclusive([this] { CatalogSelectedDrive(); });
    connect(m_Label, &QLineEdit::returnPressed, this, catalog);

    auto* drives = new QVBoxLayout(frame);
    drives->addWidget(m_Drives);
    drives->addWidget(hint);
    auto* label = new QHBoxLayout;
    label->addWidget(caption);
    label->addWidget(m_Label);
    auto* rows = new QVBoxLayout(this);
    rows->setSizeConstraint(QLayout::SetFixedSize);
    rows->addWidget(frame);
    rows->addLayout(label);
    rows->addLayout(ButtonRow({AddButton("GlossButton2", catalog), AddCloseButton("GlossButton1")}));
    FinishLoading();
}

void AddDiskDialog::CatalogSelectedDrive()
{
    Prompts& user = m_Context.User;
    if (m_Drives->Row() == NoIndex || m_Drives->SelectedCount() != 1)
        return user.ShowError(TextId::NoDriveSelected);

    const QString drivePath = m_Drives->CellText(m_Drives->Row(), 0);
    const QString uid = IdentifyDrive(drivePath);
    if (uid.isEmpty())
        return user.ShowError(TextId::NoDiskIdentity);

    QString label;
    if (!Attempt(user, [&] { label = ChooseLabel(uid); }) || label.isEmpty())
        return;

    const auto scan = [&] {
        const WaitCursor hourglass;
        PumpMessages();
        AddDiskToCatalog(m_Context.Store, drivePath, label, uid);
    };
    if (Attempt(user, scan, TextId::DiskGone)) {
        emit DiskCatalogued();
        user.ShowInformation(TextId::DiskCatalogued, TextId::DoneTitle);
    }
}

QString AddDiskDialog::IdentifyDrive(const QString& drivePath) const
{
    // The empty mount point of a card that has been taken out must not pass for an SD card.
    const bool mounted = std::ranges::any_of(
        m_Context.ListDrives(), [&](const platform::RemovableDrive& drive) { return drive.DeviceID == drivePath; });
    return mounted ? GetVolumeUid(drivePath) : QString();
}

QString AddDiskDialog::ChooseLabel(const QString& uid)
{
    Prompts& user = m_Context.User;
    if (const QString known = m_Context.Store.GetDiskLabel(uid); !known.isEmpty())
        return user.Confirm(TextId::ConfirmRefreshDisk, TextId::ConfirmTitle) ? known : QString();

    QString label = m_Label->text();
    if (m_Context.Store.IsLabelTaken(label)) {
        user.ShowError(TextId::DiskLabelTaken);
        return {};
    }
    if (label.isEmpty())
        user.ShowError(TextId::DiskLabelMissing);
    return label;
}

} // namespace mirabo
