#pragma once

#include "console/foundation/windows/Dialog.h"

class QTreeWidget;

namespace mirabo {

class Prompts;
class cZipContainer;

/// Shows an open archive as a tree. Choosing a tape or a program extracts it and closes the dialog; any other file
/// is extracted and handed to the desktop.
class ZipChooser : public Dialog
{
    Q_OBJECT

public:
    ZipChooser(cZipContainer& archive, Prompts& prompts, QWidget* parent);

    /// A file in the temporary folder that was extracted whole; empty without a choice.
    QString SelectedFilePath() const { return m_SelectedFilePath; }

private:
    void FillTree();
    void ChooseCurrentItem();
    QString ExtractEntry(int index);

    cZipContainer& m_Archive;
    Prompts& m_Prompts;
    QTreeWidget* m_Tree;
    QList<bool> m_Marks;
    QString m_SelectedFilePath;
};

} // namespace mirabo
