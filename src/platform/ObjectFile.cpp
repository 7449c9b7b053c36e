/*
 * Stores values as AMF bytes in private files of up to 16 MiB.
 */
#include "platform/ObjectFile.h"

#include "platform/PrivateFile.h"
#include "platform/amf/Reader.h"
#include "platform/amf/Writer.h"

namespace velk {
namespace {

constexpr qint64 maxFileSize = 16 << 20;

} // namespace

bool ObjectFile::writeObjectToFile(const amf::Value &value, const QString &path)
{
    const QByteArray bytes = amf::write(value);
    // The trial read precedes the write, because few bytes can still exceed the reader's limits
    // once their references are counted in full.
    return bytes.size() <= maxFileSize && amf::read(bytes) && PrivateFile::write(path, bytes);
}

std::optional<amf::Value> ObjectFile::readObjectFromFile(const QString &path)
{
    const auto bytes = PrivateFile::read(path, maxFileSize);
    return bytes ? amf::read(*bytes) : std::nullopt;
}

} // namespace velk
