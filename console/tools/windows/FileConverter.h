#pragma once

#include "console/tools/zip/cZipContainer.h"

class QWidget;

namespace mirabo {

class Prompts;
struct Settings;

/// Turns what the user wants to upload into a file that the card can take: lets the user choose from a ZIP archive,
/// and makes a tape of a program file.
class FileConverter
{
public:
    FileConverter(QString dataFolder, const Settings& settings, Prompts& prompts, QWidget& mainWindow);

    /// The file to upload; empty when there is none, and the user has then been told of any failure.
    /// The path of an archive becomes that of the entry which was chosen from it.
    QString ConvertFile(QString& path, bool fastTurbo);

    /// The tape that the last call made; empty when it made none.
    QString ConvertedTempFile() const { return m_ConvertedTempFile; }
    void DeleteConvertedTempFile();

private:
    bool ChooseFromArchive(QString& path);
    QString ConvertProgram(const QString& path, bool fastTurbo);

    QString m_DataFolder;
    const Settings& m_Settings;
    Prompts& m_Prompts;
    QWidget& m_MainWindow;
    cZipContainer m_Zip;
    QString m_ConvertedTempFile;
    bool m_Converting = false;
};

} // namespace mirabo
