#include "console/foundation/Settings.h"

#include "console/foundation/BuildInfo.h"
#include "console/foundation/Paths.h"
#include "console/foundation/clsIniFile.h"

#include <QStandardPaths>

namespace mirabo {
namespace {

constexpr const char* BoxTypeKey = "CBM Box Type";

void Open(clsIniFile& file, const QString& dataFolder)
{
    file.SetCompareMethod(clsIniFile::Comparison::Text);
    file.InitFile(dataFolder + "/MIRABO_Console.ini", clsIniFile::Utf16CodePage);
}

QString ReadOrWriteDefault(clsIniFile& file, const QString& section, const QString& key, const QString& defaultValue)
{
    if (file.ReadParam(section, key).isEmpty())
        file.WriteParam(section, key, defaultValue);
    return file.ReadParam(section, key);
}

/// Updates carry no signature, so an address that is not HTTPS is never used. The address is written back in the form
/// that it is used in, which the next start leaves as it is.
QString ReadUpdateUrl(clsIniFile& file, const QString& key, const QString& defaultFolder)
{
    // The file trims blanks at the ends of a value, so blanks between the slashes go too, or the next start would read
    // another address.
    QString url = file.ReadParam("Update", key);
    while (url.endsWith('/') || url.endsWith('\\') || url.endsWith(' '))
        url.chop(1);
    if (!url.startsWith("https://", Qt::CaseInsensitive))
        url = QString("https://%1/data/uploads/update/%2").arg(UpdateHost, defaultFolder);
    file.WriteParam("Update", key, url);
    return url;
}

QString DefaultConverter()
{
    const QString found = QStandardPaths::findExecutable("prg2wav");
    return found.isEmpty() ? GetSpecialFolder(SpecialFolder::ProgramFiles) + "/prg2wav" : found;
}

BoxType ToBoxType(const QString& text)
{
    const uint number = text.toUInt();
    return number <= static_cast<uint>(BoxType::C16Ntsc) ? static_cast<BoxType>(number) : BoxType::C64Pal;
}

/// "Yes", or the Italian "Sì".
bool IsYes(const QString& text)
{
    return text.startsWith('Y', Qt::CaseInsensitive) || text.startsWith('S', Qt::CaseInsensitive);
}

} // namespace

Settings LoadSettings(const QString& dataFolder, Prompts& prompts)
{
    // Flushed as it goes out of scope; a Flush before that would show a failure twice.
    clsIniFile file(prompts);
    Open(file, dataFolder);

    Settings settings;
    settings.UpdateUrl = ReadUpdateUrl(file, "URL", "mirabo_console");
    settings.FirmwareUpdateUrl = ReadUpdateUrl(file, "URLSOLVEN", "solven");
    settings.WavPrgPath = ReadOrWriteDefault(file, "Convert", "WavPrg-Path", DefaultConverter());
    settings.CbmBoxType = ToBoxType(ReadOrWriteDefault(file, "General", BoxTypeKey, "0"));
    settings.FastTurbo = IsYes(ReadOrWriteDefault(file, "General", "Fast Turbo", "N"));
    settings.TelegramToken = file.ReadParam("General", "Token");
    settings.TelegramChatId = file.ReadParam("General", "ChatID");
    settings.TelegramHost = file.ReadParam("General", "TelegramHost");
    if (settings.TelegramHost.isEmpty())
        settings.TelegramHost = "api.telegram.org";
    return settings;
}

void SaveBoxType(BoxType type, const QString& dataFolder, Prompts& prompts)
{
    clsIniFile file(prompts);
    Open(file, dataFolder);
    file.WriteParam("General", BoxTypeKey, static_cast<int>(type));
}

} // namespace mirabo
