/*
 * Seals texts with a key kept in a file and opens them again. encrypt() fetches or creates the key
 * and joins nonce, tag and cipher text into one array; decrypt() cuts that array at the same fixed
 * sizes and never creates a key. Both go through transform(), which authenticates the secret's
 * name along with the text, so content moved to another name fails the tag check.
 */
#include "platform/credentials/FileCipher.h"

#include "platform/PrivateFile.h"

#include <QRandomGenerator>

#include <openssl/evp.h>

#include <memory>

namespace velk {
namespace {

constexpr int keySize = 32;
constexpr int nonceSize = 12;
constexpr int tagSize = 16;

enum Direction { Decrypt = 0, Encrypt = 1 };

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    std::ranges::generate(bytes, [] { return char(QRandomGenerator::system()->generate()); });
    return bytes;
}

const uchar *bytesOf(const QByteArray &array)
{
    return reinterpret_cast<const uchar *>(array.constData());
}

/// Transforms `text` in place. Encrypting fills `tag`; decrypting checks it.
bool transform(Direction direction, const QByteArray &key, const QByteArray &nonce, const QByteArray &label,
               QByteArray &text, QByteArray &tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX *context = owner.get();
    auto *data = reinterpret_cast<uchar *>(text.data());
    int size = 0;
    // The chain stops at the first failure, and its order matters. The update without an output
    // buffer feeds in the label, which has to come before the text. The expected tag must be set
    // before the final step when decrypting, and exists only after it when encrypting. Decrypting
    // overwrites the text before the tag is checked, so its content must not be used when this
    // gives false.
    return context
           && EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), direction)
           && EVP_CipherUpdate(context, nullptr, &size, bytesOf(label), int(label.size()))
           && EVP_CipherUpdate(context, data, &size, data, int(text.size()))
           && (direction == Encrypt
               || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) > 0)
           && EVP_CipherFinal_ex(context, data + size, &size)
           && (direction == Decrypt
               || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) > 0);
}

} // namespace

std::optional<QByteArray> FileCipher::encrypt(const QString &name, const QString &secret) const
{
    const auto key = readOrMakeKey();
    // GCM breaks down if a nonce repeats under one key, so each call draws a new one.
    const QByteArray nonce = randomBytes(nonceSize);
    QByteArray tag(tagSize, 0);
    QByteArray text = secret.toUtf8();
    if (!key || !transform(Encrypt, *key, nonce, name.toUtf8(), text, tag))
        return std::nullopt;
    return nonce + tag + text;
}

std::optional<QString> FileCipher::decrypt(const QString &name, const QByteArray &sealed) const
{
    const auto key = PrivateFile::read(m_keyPath, keySize);
    // An empty secret still takes 12 + 16 = 28 bytes; the slices below need at least that many.
    if (!key || key->size() != keySize || sealed.size() < nonceSize + tagSize)
        return std::nullopt;

    QByteArray tag = sealed.sliced(nonceSize, tagSize);
    QByteArray text = sealed.sliced(nonceSize + tagSize);
    if (!transform(Decrypt, *key, sealed.first(nonceSize), name.toUtf8(), text, tag))
        return std::nullopt;
    return QString::fromUtf8(text);
}

std::optional<QByteArray> FileCipher::readOrMakeKey() const
{
    // A whole key is never replaced, even when it cannot be read now: other secrets depend on it.
    if (QFileInfo(m_keyPath).size() >= keySize)
        return PrivateFile::read(m_keyPath, keySize);

    const QByteArray key = randomBytes(keySize);
    // Reached when the file is absent or shorter than 32 bytes. The key is handed out only once it
    // is saved, since nothing could be decrypted after losing it.
    return PrivateFile::write(m_keyPath, key) ? std::optional(key) : std::nullopt;
}

} // namespace velk
