#pragma once

#include <QDir>
#include <QHash>
#include <QSet>

#include <optional>

namespace velk {

/// The secrets of one storage directory: in the system keyring, or encrypted in files where none answers.
///
/// Each secret has a file that holds either its cipher text or a note that it is in the keyring. That file
/// alone decides, so an older value in a keyring that comes and goes never wins.
class CredentialStore
{
public:
    explicit CredentialStore(const QDir &storage);

    /// None when there is no such secret, or it cannot be read now.
    std::optional<QString> read(const QString &name);

    /// The empty text removes the secret, unless read() failed to get it: then the caller merely lacks it.
    [[nodiscard]] bool write(const QString &name, const QString &secret);

    /// Removes the copies that killed saves left beside the key and the secrets' files of `storage`. Only
    /// for a time when nothing is saved there.
    static void removeLeftovers(const QDir &storage);

private:
    QString filePath(const QString &name) const;
    QString keyringEntry(const QString &name) const;
    std::optional<QByteArray> readFile(const QString &name) const;
    std::optional<QString> fetch(const QString &name);
    bool store(const QString &name, const QString &secret);
    bool remove(const QString &name);

    QDir m_directory;
    QSet<QString> m_unreadable;
    QHash<QString, QString> m_inKeyring; ///< What the keyring is known to hold, to spare it a repeated write.
};

} // namespace velk
