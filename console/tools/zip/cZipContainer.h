#pragma once

#include "console/tools/zip/ZipEntry.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace mirabo {

namespace zip {
class VfsFile;
struct EntryHeader;
} // namespace zip

/// Which entries to extract: all, those marked by their number, the one of a number, or those whose names match a
/// pattern such as "games/*.prg".
using ZipFilter = std::variant<std::monostate, QList<bool>, int, QString>;

enum class Utf8Names { WhereNeeded = -2, Always = -1, Never = 0 };

/// Reads and writes ZIP archives with stored and deflated entries, without ZIP64 or encryption; passwords are ignored.
/// Nothing throws: a failure sets LastError and raises Error. Signals need direct connections.
class cZipContainer : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultLevel = 6;

    using QObject::QObject;

    static QString SemVersion();
    static QString EngineBuildDate();

    QString LastError() const { return m_LastError; }
    int FileCount() const { return static_cast<int>(m_Entries.size()); }
    std::optional<ZipFileInfo> FileInfo(int fileIdx) const;
    QString Comment() const { return m_Comment; }

    /// Queues an entry for CompressArchive. A name that ends in a separator makes it a folder.
    bool AddFile(const ZipFile& file, const QString& name = {}, const QString& comment = {},
                 const QString& password = {}, int encrStrength = 0, int level = ZipEntry::ArchiveLevel);
    bool CompressArchive(const ZipFile& archiveFile, const QString& comment = {}, int level = DefaultLevel,
                         Utf8Names useUtf8 = Utf8Names::WhereNeeded);
    /// Queues the files that a path such as "/tapes/*.tap" names. True when it queued any.
    bool AddFromFolder(const QString& folderAndMask, bool recursive = false, const QString& targetFolder = {},
                       bool includeEmptyFolders = false, const QString& password = {}, int encrStrength = 0,
                       int level = ZipEntry::ArchiveLevel);

    /// Replaces the entries with the archive's. A failure changes nothing.
    bool OpenArchive(const ZipFile& archiveFile);
    /// A path as the target names a folder. True when any entry was extracted whole; ExtractComplete tells which.
    bool Extract(const ZipFile& outputTarget, const ZipFilter& filter = {}, const QString& password = {});

    static quint32 CalcCrc32Array(const QByteArray& data);
    /// Continues a running value, with no start value and no final complement.
    static void CalcCrc32Ptr(const char* data, qint64 size, quint32& crc32);
    static QByteArray ToUtf8Array(const QString& text);
    static QString FromUtf8Array(const QByteArray& text);

signals:
    void Progress(int fileIdx, qint64 current, qint64 total, bool& cancel);
    /// Where cancel arrives false, the operation goes on unless the handler sets it. fileIdx is -1 outside any entry.
    void Error(int fileIdx, QString& source, QString& description, bool& cancel);
    void BeforeCompress(int fileIdx, int& level, bool& skipFile, bool& cancel);
    void BeforeExtract(int fileIdx, mirabo::ZipFile& file, bool& skipFile, bool& cancel);
    void ExtractComplete(int fileIdx, mirabo::ZipFile& file);

private:
    static constexpr int NoEntry = -1;

    /// Unwinds an operation whose reason to end has been reported.
    struct Stop
    {
    };

    bool RunOperation(const QString& operation, const std::function<void()>& work);
    bool RunForEntry(const QString& operation, const std::function<void()>& work);
    bool pvRaiseError(QString source, const QString& description, bool canContinue);
    void ReportOrStop(const QString& routine, const QString& description, bool canContinue);
    void ReportProgress(qint64 current, qint64 total);
    void StopIfCancelled();

    // ZipDirectory.cpp
    QList<ZipEntry> ReadDirectory(zip::VfsFile& archive, qint64 offset, qint64 count);
    QList<ZipEntry> WalkLocalHeaders(zip::VfsFile& archive);
    ZipEntry pvLoadFileInfo(zip::VfsFile& archive, const zip::EntryHeader& header, int number);

    // ZipExtraction.cpp
    bool ExtractEntry(zip::VfsFile& archive, const ZipFile& outputTarget);
    void ExtractData(zip::VfsFile& archive, const ZipEntry& entry, zip::VfsFile& output);

    // ZipWriting.cpp
    void WriteEntry(zip::VfsFile& archive, ZipEntry& entry, int level);
    bool WriteDeflated(zip::VfsFile& source, zip::VfsFile& archive, ZipEntry& entry, int level);
    void WriteStored(zip::VfsFile& source, zip::VfsFile& archive, ZipEntry& entry);

    QString m_LastError;
    bool m_Cancel = false;
    QList<ZipEntry> m_Entries;
    int m_Current = NoEntry;
    QString m_Comment;
    std::optional<ZipFile> m_Source;
};

} // namespace mirabo
