#pragma once

#include <QString>

namespace mirabo {

class Prompts;

/// The computer that the card is plugged into, and its video standard.
enum class BoxType { C64Pal, C64Ntsc, Vic20Pal, Vic20Ntsc, C16Pal, C16Ntsc };

/// What "MIRABO_Console.ini" in the data folder says. It is read once, at start-up.
struct Settings
{
    QString UpdateUrl;         ///< HTTPS, without a closing "/".
    QString FirmwareUpdateUrl; ///< Likewise.
    QString WavPrgPath;
    BoxType CbmBoxType = BoxType::C64Pal;
    bool FastTurbo = false;
    QString TelegramToken; ///< A secret: never log or show it.
    QString TelegramChatId;
    QString TelegramHost;
};

/// Writes the defaults of missing keys back to the file.
Settings LoadSettings(const QString& dataFolder, Prompts& prompts);

void SaveBoxType(BoxType type, const QString& dataFolder, Prompts& prompts);

} // namespace mirabo
