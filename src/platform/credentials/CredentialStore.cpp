/*
 * Saves named secrets in the keyring if it takes them, and otherwise as cipher text in a file.
 * Reading goes by the file's content: the note leads to the keyring, anything else to the cipher.
 * A read that fails although the file exists is remembered, and write() consults that memory when
 * it is given an empty text.
 */
#include "platform/credentials/CredentialStore.h"

#include "platform/PrivateFile.h"
#include "platform/credentials/FileCipher.h"
#include "platform/credentials/Keyring.h"

namespace velk {
namespace {

constexpr auto keyringNote = "in the keyring\n"; // shorter than any cipher text
constexpr qint64 maxFileSize = 1 << 20;
constexpr auto extension = ".secret";

QDir directoryIn(const QDir &storage)
{
    return storage.absoluteFilePath("credentials");
}

} // namespace

CredentialStore::CredentialStore(const QDir &storage) : m_directory(directoryIn(storage)) {}

void CredentialStore::removeLeftovers(const QDir &storage)
{
    PrivateFile::removeLeftovers(directoryIn(storage), {FileCipher::keyFileName, QString('*') + extension});
}

std::optional<QString> CredentialStore::read(const QString &name)
{
    const auto secret = fetch(name);
    if (!secret && QFile::exists(filePath(name)))
        m_unreadable.insert(name);
    else
        m_unreadable.remove(name);
    return secret;
}

bool CredentialStore::write(const QString &name, const QString &secret)
{
    if (secret.isEmpty())
        return m_unreadable.contains(name) || remove(name);
    if (!store(name, secret))
        return false;
    m_unreadable.remove(name);
    return true;
}

QString CredentialStore::filePath(const QString &name) const
{
    return m_directory.filePath(name + extension);
}

QString CredentialStore::keyringEntry(const QString &name) const
{
    // The absolute path is the entry's name, so that different storage directories do not share
    // entries.
    return m_directory.filePath(name);
}

std::optional<QByteArray> CredentialStore::readFile(const QString &name) const
{
    return PrivateFile::read(filePath(name), maxFileSize);
}

std::optional<QString> CredentialStore::fetch(const QString &name)
{
    const auto content = readFile(name);
    if (!content)
        return std::nullopt;
    if (*content != keyringNote)
        return FileCipher(m_directory).decrypt(name, *content);

    const auto secret = Keyring::read(keyringEntry(name));
    if (secret)
        m_inKeyring[name] = *secret;
    return secret;
}

bool CredentialStore::store(const QString &name, const QString &secret)
{
    // An unknown name yields an empty text here, which cannot match, because write() lets no empty
    // secret through.
    if (m_inKeyring.value(name) == secret || Keyring::write(keyringEntry(name), secret)) {
        m_inKeyring[name] = secret;
        // The note follows only once the keyring has the secret; until then the file still leads
        // to the earlier value.
        return readFile(name) == keyringNote || PrivateFile::write(filePath(name), keyringNote);
    }

    // After a failed write the keyring's content is no longer known, so the next save must try it
    // again.
    m_inKeyring.remove(name);
    const FileCipher cipher(m_directory);
    // Encrypting the same secret again would give different bytes because of the new nonce, so the
    // decrypted text is compared to spare a write.
    if (const auto stored = readFile(name); stored && cipher.decrypt(name, *stored) == secret)
        return true;
    const auto content = cipher.encrypt(name, secret);
    return content && PrivateFile::write(filePath(name), *content);
}

bool CredentialStore::remove(const QString &name)
{
    if (!QFile::exists(filePath(name)))
        return true;
    // The file goes first: without it read() finds nothing, even if the keyring keeps its entry.
    if (!QFile::remove(filePath(name)))
        return false;
    m_inKeyring.remove(name);
    Keyring::remove(keyringEntry(name));
    return true;
}

} // namespace velk
