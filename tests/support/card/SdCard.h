#pragma once

#include "tests/support/card/Protocol.h"

#include <QDir>
#include <QStringList>

namespace mirabo::test::card {

/// A folder that plays the SD card, and the card's current folder in it. As on FAT, names ignore case.
class SdCard
{
public:
    explicit SdCard(const QString& rootFolder);

    /// "/sdcard/GAMES"
    QString CurrentPath() const;

    Result GoToRoot();
    Result GoUp();
    Result GoTo(const QString& cardPath);
    Result GoToLaunchFolder();
    Result Enter(const QString& name);

    /// Folders first, then files, each sorted by name.
    Result List(Lines& lines) const;

    Result CreateFolder(const QString& name);
    Result RemoveFolder(const QString& name);
    Result RemoveFile(const QString& name);
    Result Rename(const QString& oldName, const QString& newName);

    /// OK when an item may have this name, else ERR_FILENAME_TOOLONG or the given result.
    static Result CheckName(const QString& name, Result whenInvalid);

    /// The item of the current folder, or where it would be. Empty for a name that no item may have.
    QFileInfo Item(const QString& name) const;

private:
    QDir CurrentFolder() const;

    QDir m_Root;
    QStringList m_Current;
};

} // namespace mirabo::test::card
