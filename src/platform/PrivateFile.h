#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <optional>

/// Whole files that only their owner can read.
namespace velk::PrivateFile {

/// Creates the directory where it is missing, and closes it to everyone but its owner.
void makeDirectory(const QString &path);

/// Replaces the file in one step: a write that fails or is killed leaves the previous file whole. A missing
/// directory is created.
[[nodiscard]] bool write(const QString &path, const QByteArray &content);

/// Removes from `directory` the copies that killed writes left beside files whose names match one of the
/// wildcard `patterns`, and nothing else. Only for a time when no write is under way.
void removeLeftovers(const QDir &directory, const QStringList &patterns);

/// At most `maxSize` bytes from the start of a regular file; none when it is missing or unreadable.
std::optional<QByteArray> read(const QString &path, qint64 maxSize);

} // namespace velk::PrivateFile
