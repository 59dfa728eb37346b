#pragma once

#include "console/tools/zip/cZipContainer.h"
#include "tests/support/Testing.h"

namespace mirabo::test {

using NamedBytes = QList<std::pair<QString, QByteArray>>;

/// An archive of these entries in this order, under names that no outside tool would agree to write.
QByteArray ArchiveOf(const NamedBytes& entries, int level = cZipContainer::DefaultLevel);

/// A container whose Error events are recorded.
class ZipTest : public testing::Test
{
protected:
    ZipTest();

    /// Runs a shell command in the scratch folder and returns its output. It must succeed.
    static QByteArray Shell(const QString& command);

    /// The files below a scratch folder, sorted.
    static QStringList FilesBelow(const QString& folder);

    QStringList Names() const;

    cZipContainer Zip;
    QStringList Errors; ///< Like "2: CRC check failed", with the entry's index.
};

} // namespace mirabo::test
