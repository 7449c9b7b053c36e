/*
 * Helpers that read, write and check files for tests.
 */
#pragma once

#include <QFile>

namespace velk::test {

inline QByteArray readFile(const QString &path)
{
    // A file that cannot be opened gives the same empty result as an empty one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(path));
}

inline bool isOwnerOnly(const QString &path)
{
    // The owner's own rights are not looked at, and a missing file gives false.
    constexpr auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                            | QFile::WriteOther | QFile::ExeOther;
    return QFile::exists(path) && !(QFile::permissions(path) & others);
}

} // namespace velk::test
