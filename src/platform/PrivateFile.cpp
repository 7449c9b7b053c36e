#include "platform/PrivateFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace velk {

void PrivateFile::makeDirectory(const QString &path)
{
    if (QDir().mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool PrivateFile::write(const QString &path, const QByteArray &content)
{
    if (const QDir directory = QFileInfo(path).dir(); !directory.exists())
        makeDirectory(directory.path());

    // Unbuffered, because commit() overlooks a failure to flush and would put a cut-off file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(content) == content.size()
           && file.commit();
}

std::optional<QByteArray> PrivateFile::read(const QString &path, qint64 maxSize)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.read(std::min(file.size(), maxSize));
    return file.error() == QFile::NoError ? std::optional(content) : std::nullopt;
}

} // namespace velk
