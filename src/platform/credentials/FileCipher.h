#pragma once

#include <QDir>

#include <optional>

namespace velk {

/// AES-256-GCM under a random key in an owner-only file. It protects only as far as file permissions do.
class FileCipher
{
public:
    static constexpr auto keyFileName = "key";

    /// The key lies in `directory`; the first encryption makes it.
    explicit FileCipher(const QDir &directory) : m_keyPath(directory.filePath(keyFileName)) {}

    /// Nonce, tag and cipher text, valid under this `name` only.
    std::optional<QByteArray> encrypt(const QString &name, const QString &secret) const;

    /// None without the key, and for anything but what encrypt() gave for this `name`.
    std::optional<QString> decrypt(const QString &name, const QByteArray &sealed) const;

private:
    std::optional<QByteArray> readOrMakeKey() const;

    QString m_keyPath;
};

} // namespace velk
