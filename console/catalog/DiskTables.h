#pragma once

#include "console/catalog/Database.h"

namespace mirabo {

/// The catalog's form of a folder of the card: "/sdcard/GAMES" becomes "\sdcard\GAMES\".
QString CatalogPathOf(const QString& cardPath);
QString CardPathOf(const QString& catalogPath);

/// A file or a folder of an SD card, named the way the card's browser sees it.
struct CardItem
{
    QString Folder; ///< The card path of the folder that holds it.
    QString Name;

    QString Path() const { return Folder + '/' + Name; }
    /// Whether an SD card can hold it: each step of its folder, and its name, are names that one can hold. Another
    /// name, such as "GAMES\ARCADE" in the root, would lead to the rows of another item.
    bool CanBeOnCard() const;
};

/// The two tables of one disk, which hold its folders and its files. Names and paths compare without regard to the
/// case of any letter, as the SD card does. The tables keep the NOCASE of their definition, which knows only ASCII's,
/// so that older consoles and other programs can still read them.
class DiskTables
{
public:
    DiskTables(Database& database, qint64 diskId);

    /// Puts the tables' names in place of "{FILES}" and "{DIRS}". Nothing else is ever written into a statement.
    QString Sql(QString text) const;

    void Create();
    void Drop();

    std::optional<qint64> FindDirectory(const QString& catalogPath);
    std::optional<qint64> FindFile(qint64 directoryId, const QString& name);
    /// Empty when the folder is not there.
    QString DirectoryPath(qint64 directoryId);

    /// Both return the id of the row, and add none when it exists.
    qint64 AddDirectory(const QString& catalogPath);
    qint64 AddFile(qint64 directoryId, const QString& name);

private:
    Database& m_Database;
    qint64 m_DiskId;
};

} // namespace mirabo
