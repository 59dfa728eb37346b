#include "console/tools/windows/FileConverter.h"

#include "console/foundation/Language.h"
#include "console/foundation/Paths.h"
#include "console/foundation/Prompts.h"
#include "console/foundation/ShellSync.h"
#include "console/foundation/Texts.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/tools/Conversions.h"
#include "console/tools/windows/ZipChooser.h"
#include "platform/NumberedError.h"

#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>

namespace mirabo {
namespace {

/// The converter's exit code means nothing; only the file that it writes does.
bool RunConverter(const QString& converter, const ProgramConversion& conversion)
{
    // An older tape of that name would pass for the result.
    if (FileExists(conversion.OutputPath) && !QFile::remove(conversion.OutputPath))
        return false;
    try {
        const WaitCursor waiting;
        ShellSync(QFileInfo(converter).absoluteFilePath(), conversion.Arguments);
        return FileExists(conversion.OutputPath);
    } catch (const NumberedError&) {
        QFile::remove(conversion.OutputPath);
        return false;
    }
}

} // namespace

FileConverter::FileConverter(QString dataFolder, const Settings& settings, Prompts& prompts, QWidget& mainWindow)
    : m_DataFolder(std::move(dataFolder))
    , m_Settings(settings)
    , m_Prompts(prompts)
    , m_MainWindow(mainWindow)
{
    m_Zip.setObjectName("cZip");
    QObject::connect(&m_Zip, &cZipContainer::Error, [this](int, const QString&, const QString& description) {
        m_Prompts.ShowError(GetLangString(TextId::ArchiveError, description));
    });
}

QString FileConverter::ConvertFile(QString& path, bool fastTurbo)
{
    // A launch request can arrive while the chooser is open, and must not take its archive away.
    if (m_Converting)
        return {};
    const QScopedValueRollback converting(m_Converting, true);

    m_ConvertedTempFile.clear();
    if (path.endsWith(".zip", Qt::CaseInsensitive) && !ChooseFromArchive(path))
        return {};
    if (IsRawTapeFile(path) || path.endsWith(".pak", Qt::CaseInsensitive))
        return path;
    if (IsTapeFile(path))
        return ConvertProgram(path, fastTurbo);
    m_Prompts.ShowError(TextId::UnsupportedFile);
    return {};
}

void FileConverter::DeleteConvertedTempFile()
{
    if (!m_ConvertedTempFile.isEmpty())
        QFile::remove(std::exchange(m_ConvertedTempFile, {}));
}

bool FileConverter::ChooseFromArchive(QString& path)
{
    if (!m_Zip.OpenArchive(path) || m_Zip.FileCount() == 0)
        return false;
    ZipChooser chooser(m_Zip, m_Prompts, &m_MainWindow);
    chooser.exec();
    path = chooser.SelectedFilePath();
    return FileExists(path);
}

QString FileConverter::ConvertProgram(const QString& path, bool fastTurbo)
{
    if (!FileExists(m_Settings.WavPrgPath)) {
        m_Prompts.ShowError(TextId::ConverterMissing);
        return {};
    }
    const ProgramConversion conversion =
        PlanProgramConversion(path, m_DataFolder, m_Settings.CbmBoxType, fastTurbo && m_Settings.FastTurbo);
    if (RunConverter(m_Settings.WavPrgPath, conversion))
        m_ConvertedTempFile = conversion.OutputPath;
    else
        m_Prompts.ShowError(TextId::ConverterFailed);
    return m_ConvertedTempFile;
}

} // namespace mirabo
