#pragma once

#include <QStringList>

#include <optional>

namespace mirabo {

/// A version file of the update server: major, minor, revision and build letter, with commas between them.
class UpdateInfoFile
{
public:
    /// Nothing when the file is missing or has another number of fields.
    static std::optional<UpdateInfoFile> Read(const QString& dataFolder, const QString& fileName);

    /// "1.2.3"
    QString ConsoleVersion() const;
    /// "1.2.3b"
    QString FirmwareVersion() const;

    bool OffersNewerConsole(const QString& runningVersion) const;
    bool OffersNewerFirmware(const QStringList& cardFirmwareInfo) const;

private:
    QStringList m_Fields;
};

} // namespace mirabo
