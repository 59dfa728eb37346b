#include "tests/support/Files.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <stdexcept>

namespace mirabo::test {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("Cannot write " + path.toStdString());
    return path;
}

QByteArray RandomBytes(qsizetype count, quint32 seed)
{
    QList<quint32> words(count / 4 + 1);
    QRandomGenerator(seed).fillRange(words.data(), words.size());
    return {reinterpret_cast<const char*>(words.constData()), count};
}

QString BuildPath(const QString& relativePath)
{
    return QDir(MIRABO_BINARY_DIR).filePath(relativePath);
}

QString SourcePath(const QString& relativePath)
{
    return QDir(MIRABO_SOURCE_DIR).filePath(relativePath);
}

} // namespace mirabo::test
