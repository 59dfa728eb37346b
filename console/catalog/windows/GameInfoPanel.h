#pragma once

#include "console/catalog/GameInfoFile.h"
#include "console/link/WindowState.h"

#include <QWidget>

namespace mirabo {

class InfoFiles;
class PictureBox;

/// One item's picture, manual icon and game information. Its size never depends on what it shows.
class GameInfoPanel : public QWidget
{
    Q_OBJECT

public:
    enum class Mode { ReadOnly, Editable };
    enum class Clickable { Picture = 1, Manual = 2 };
    Q_DECLARE_FLAGS(Clickables, Clickable)

    explicit GameInfoPanel(Mode mode = Mode::ReadOnly, QWidget* parent = nullptr);

    /// Whether the picture and the manual icon answer a click while they show something. Both do unless the window
    /// says otherwise.
    void SetClickable(Clickables clickable);

    /// The fields and the manual icon. An information file that is missing or unusable clears the fields.
    void LoadItemInfo(const InfoFiles& files);
    void LoadGamePicture(const InfoFiles& files);

    void ShowGameInfo(const GameInfoRecord& info);
    /// "Coding" has no field here, and is "(Unknown)" like every empty one.
    GameInfoRecord ReadGameInfoFields() const;
    void ShowManual(bool present);

    /// Clears the fields and the manual icon, but not the picture.
    void ClearGameInfo();
    void ClearGamePicture();
    /// Both, for a listing that no longer holds the item that was shown.
    void ClearItem();
    /// Without a link nothing is known of the item that was shown.
    void Show(WindowState state);

    /// Null when there is none.
    const QPixmap& GamePicture() const;

signals:
    // Only while the one that is clicked shows something and answers a click.
    void PictureClicked();
    void ManualClicked();

private:
    void SetField(qsizetype index, const QString& text);

    PictureBox* m_Picture;
    PictureBox* m_Manual;
    QList<QWidget*> m_Fields;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GameInfoPanel::Clickables)

} // namespace mirabo
