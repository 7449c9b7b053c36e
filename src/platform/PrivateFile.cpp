#include "platform/PrivateFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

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

void PrivateFile::removeLeftovers(const QDir &directory, const QStringList &patterns)
{
    // QSaveFile puts the new content in place through a copy named after the file, a dot and six letters,
    // which a kill at the wrong moment leaves behind.
    static const QRegularExpression copy(R"(^(.+)\.[A-Za-z]{6}$)");
    QList<QRegularExpression> files;
    for (const QString &pattern : patterns)
        files.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)));

    for (const QString &name : directory.entryList(QDir::Files | QDir::Hidden)) {
        const QString file = copy.match(name).captured(1);
        if (!file.isEmpty()
            && std::ranges::any_of(files, [&](const auto &own) { return own.match(file).hasMatch(); }))
            QFile::remove(directory.filePath(name));
    }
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
