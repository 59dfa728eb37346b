#include "tests/support/card/SdCard.h"

#include <algorithm>

namespace mirabo::test::card {
namespace {

constexpr char MountPoint[] = "sdcard";
constexpr char LaunchFolder[] = "LAUNCH";
constexpr qsizetype LongestName = 63;
constexpr QDir::Filters EveryItem = QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot;

} // namespace

SdCard::SdCard(const QString& rootFolder)
    : m_Root(rootFolder)
{}

QString SdCard::CurrentPath() const
{
    return (QStringList{"", MountPoint} + m_Current).join('/');
}

Result SdCard::GoToRoot()
{
    m_Current.clear();
    return OK;
}

Result SdCard::GoUp()
{
    if (m_Current.isEmpty())
        return ERR_DIRUP;
    m_Current.removeLast();
    return OK;
}

Result SdCard::GoTo(const QString& cardPath)
{
    QStringList names = cardPath.split('/', Qt::SkipEmptyParts);
    if (!cardPath.startsWith('/') || names.isEmpty() || names.takeFirst() != MountPoint)
        return ERR_DIRSET;
    const QStringList before = std::exchange(m_Current, {});
    if (std::ranges::all_of(names, [this](const QString& name) { return Enter(name) == OK; }))
        return OK;
    m_Current = before;
    return ERR_DIRSET;
}

Result SdCard::GoToLaunchFolder()
{
    GoToRoot();
    CreateFolder(LaunchFolder);
    return Enter(LaunchFolder);
}

Result SdCard::Enter(const QString& name)
{
    const QFileInfo item = Item(name);
    if (!item.isDir())
        return ERR_DIR_NOTFOUND;
    m_Current << item.fileName();
    return OK;
}

Result SdCard::List(Lines& lines) const
{
    const QDir folder = CurrentFolder();
    if (!folder.exists())
        return ERR_READDIR;
    lines.AddEvent(EV_DIR_START);
    for (const QFileInfo& item : folder.entryInfoList(EveryItem, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase)) {
        if (item.isDir())
            lines.AddRecord(DATA_DIR_FOLDER, ToWire(item.fileName()));
        else
            lines.AddRecord(DATA_DIR_FILE, ToWire(item.fileName()) + ':' + QByteArray::number(item.size()));
    }
    lines.AddEvent(EV_DIR_SENT);
    return OK;
}

Result SdCard::CreateFolder(const QString& name)
{
    if (const Result result = CheckName(name, ERR_DIR_CANTCREATE); result != OK)
        return result;
    if (Item(name).exists())
        return ERR_OBJ_EXISTS;
    return CurrentFolder().mkdir(name) ? OK : ERR_DIR_CANTCREATE;
}

Result SdCard::RemoveFolder(const QString& name)
{
    const QFileInfo item = Item(name);
    if (!item.isDir())
        return ERR_DIR_NOTFOUND;
    return CurrentFolder().rmdir(item.fileName()) ? OK : ERR_DIR_CANTDELETE;
}

Result SdCard::RemoveFile(const QString& name)
{
    const QFileInfo item = Item(name);
    if (!item.isFile())
        return ERR_NOFILE;
    return QFile::remove(item.filePath()) ? OK : ERR_DELETE;
}

Result SdCard::Rename(const QString& oldName, const QString& newName)
{
    const QFileInfo item = Item(oldName);
    if (!item.exists())
        return ERR_NOFILE;
    if (const Result result = CheckName(newName, ERR_CANT_RENAME); result != OK)
        return result;
    const bool onlyCaseChanges = newName != item.fileName() && Item(newName).fileName() == item.fileName();
    if (Item(newName).exists() && !onlyCaseChanges)
        return ERR_NEWOBJ_EXISTS;
    return CurrentFolder().rename(item.fileName(), newName) ? OK : ERR_CANT_RENAME;
}

Result SdCard::CheckName(const QString& name, Result whenInvalid)
{
    const auto forbidden = [](QChar character) {
        return character < u' ' || QStringView(uR"(/\:*?"<>|)").contains(character);
    };
    if (name.isEmpty() || name == "." || name == ".." || std::ranges::any_of(name, forbidden))
        return whenInvalid;
    return name.size() > LongestName ? ERR_FILENAME_TOOLONG : OK;
}

QFileInfo SdCard::Item(const QString& name) const
{
    if (CheckName(name, ERR_SYNTAX) == ERR_SYNTAX)
        return {};
    const QDir folder = CurrentFolder();
    if (!folder.exists(name)) {
        for (const QString& other : folder.entryList(EveryItem)) {
            if (other.compare(name, Qt::CaseInsensitive) == 0)
                return QFileInfo(folder, other);
        }
    }
    return QFileInfo(folder, name);
}

QDir SdCard::CurrentFolder() const
{
    return m_Root.absoluteFilePath(m_Current.join('/'));
}

} // namespace mirabo::test::card
