#pragma once

#include "console/link/WindowState.h"
#include "console/windows/Services.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;

namespace mirabo {

class GlossButton;
class PictureBox;
class RowGrid;

struct BrowserItem
{
    QString Name;
    ItemType Type;
};

/// The path as it is, or its end behind "...." when it has the limit's length or more.
QString ShortenPath(const QString& path, qsizetype limit);

/// Shows the SD card and its current folder as the card lists it. It sends nothing: that is the Browser's job.
class BrowserPanel : public QGroupBox
{
    Q_OBJECT

public:
    BrowserPanel(const Services& services, QWidget* parent);

    RowGrid& Grid() { return *m_Grid; }
    std::optional<BrowserItem> CurrentItem() const;
    QList<BrowserItem> SelectedItems() const;
    void Deselect(const QString& name);

    /// Navigation, the listing and the SD card, as they are in that state.
    void Show(WindowState state);
    void BlockNavigation(bool block);
    bool IsNavigationBlocked() const { return m_Blocked; }

    void ResetItemCount();
    /// Shows what has arrived of a listing whose end may never come.
    void ResumePainting();

    /// For the SD card that the card state describes; an empty label means that it is not in the catalog.
    void ShowDisk(const QString& label);
    /// While no card is connected nothing is known about an SD card.
    void ShowNoDisk() { ShowDiskText({}); }

signals:
    void RootClicked();
    void OneUpClicked();
    /// The user has pointed at an item, by click or by key.
    void ItemChosen(const QString& name);

private:
    void LayOut();
    void FollowGrid();
    void FollowListing();
    BrowserItem ItemAt(int row) const;
    void BeginListing();
    void AddEntry(const DirectoryEntry& entry);
    void EndListing();
    void SelectNamedItem();
    void ClearListing();
    void ShowDiskText(const QString& text, const QColor& colour = {});
    void ShowHoverToolTip();

    const Services& m_Services;
    PictureBox* m_SdPicture;
    QLabel* m_Disk;
    GlossButton* m_Root;
    GlossButton* m_OneUp;
    QLineEdit* m_Path;
    QLabel* m_Count;
    RowGrid* m_Grid;
    bool m_Blocked = false;
    bool m_GridHadFocus = true;
};

} // namespace mirabo
