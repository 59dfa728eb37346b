#pragma once

#include "console/catalog/InfoFiles.h"
#include "console/foundation/Prompts.h"
#include "console/foundation/windows/Dialog.h"

namespace mirabo {

class GameInfoPanel;

/// Edits one item's game information. The fields wait for Save; a picture or a manual is attached or removed at once.
class GameInfoEditor : public Dialog
{
    Q_OBJECT

public:
    GameInfoEditor(const QString& item, InfoFiles files, Prompts& prompts, QWidget* parent);

private:
    QLayout* CreateFileButtons();
    bool RequireIdentity();

    void Save();
    void FillFromFile();
    void AttachPicture();
    void RemovePicture();
    void AttachManual();
    void RemoveManual();

    // Both return whether the file was changed.
    bool Attach(Companion companion, const FileRequest& request, TextId replaceQuestion);
    bool Remove(Companion companion, TextId question);

    InfoFiles m_Files;
    Prompts& m_Prompts;
    GameInfoPanel* m_Panel;
};

} // namespace mirabo
