#include "tests/console/tools/ZipFixture.h"

#include <QDirIterator>
#include <QProcess>

namespace mirabo::test {

QByteArray ArchiveOf(const NamedBytes& entries, int level)
{
    cZipContainer zip;
    for (const auto& [name, bytes] : entries)
        zip.AddFile(bytes, name);
    QByteArray archive;
    EXPECT_TRUE(zip.CompressArchive(&archive, {}, level));
    return archive;
}

ZipTest::ZipTest()
{
    QObject::connect(&Zip, &cZipContainer::Error, [this](int index, const QString&, const QString& description) {
        Errors += QString::number(index) + ": " + description;
    });
}

QByteArray ZipTest::Shell(const QString& command)
{
    QProcess shell;
    shell.setWorkingDirectory(ScratchPath());
    shell.start("sh", {"-c", command});
    EXPECT_TRUE(shell.waitForFinished(-1) && shell.exitCode() == 0)
        << command.toStdString() << ": " << shell.readAllStandardError().toStdString();
    return shell.readAllStandardOutput();
}

QStringList ZipTest::FilesBelow(const QString& folder)
{
    const QDir root(ScratchPath(folder));
    QStringList files;
    for (QDirIterator file(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
        files += root.relativeFilePath(file.next());
    files.sort();
    return files;
}

QStringList ZipTest::Names() const
{
    QStringList names;
    for (int index = 0; index < Zip.FileCount(); ++index)
        names += Zip.FileInfo(index)->FileName;
    return names;
}

} // namespace mirabo::test
