#pragma once

#include <QByteArray>
#include <QString>

namespace mirabo::test {

/// The file's bytes; empty when it cannot be read.
QByteArray ReadFile(const QString& path);

/// Creates the missing folders too, and returns the path. Throws when the file cannot be written.
QString WriteFile(const QString& path, const QByteArray& bytes);

/// The same bytes for the same seed.
QByteArray RandomBytes(qsizetype count, quint32 seed = 1);

/// A path below the build folder: BuildPath("bin/Lexigon").
QString BuildPath(const QString& relativePath);

/// A path below the project's root.
QString SourcePath(const QString& relativePath);

} // namespace mirabo::test
