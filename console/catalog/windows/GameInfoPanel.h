#pragma once

#include "console/catalog/GameInfoFile.h"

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

    explicit GameInfoPanel(Mode mode = Mode::ReadOnly, QWidget* parent = nullptr);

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

    /// Null when there is none.
    const QPixmap& GamePicture() const;

signals:
    // Only while there is a picture or a manual.
    void PictureClicked();
    void ManualClicked();

private:
    void SetField(qsizetype index, const QString& text);

    PictureBox* m_Picture;
    PictureBox* m_Manual;
    QList<QWidget*> m_Fields;
};

} // namespace mirabo
