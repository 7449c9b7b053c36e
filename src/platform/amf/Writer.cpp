/*
 * Turns a tree of values into bytes in one recursive pass: writeValue() picks the write() for the
 * held type, which puts out a marker and then its payload, and comes back to writeValue() for
 * nested values. The tables of texts and traits last for the whole pass, so that a repeated one
 * shrinks to its index. A reader numbers the entries in the order they arrive, so an entry may be
 * added only where its full form is written. Each call of the free write() starts with empty
 * tables.
 */
#include "platform/amf/Writer.h"

#include "platform/amf/Format.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace velk::amf {
namespace {

class Writer
{
public:
    const QByteArray &bytes() const { return m_bytes; }

    void writeValue(const Value &value)
    {
        std::visit([this](const auto &held) { write(held); }, value.variant());
    }

private:
    void write(std::monostate) { writeMarker(Marker::Null); }
    void write(bool flag) { writeMarker(flag ? Marker::True : Marker::False); }

    void write(double number)
    {
        // NaN and infinity fail the range test and go out as doubles. The mask keeps the low bits
        // of a negative number, so -1 becomes 2 * integerLimit - 1.
        if (-integerLimit <= number && number < integerLimit && std::trunc(number) == number) {
            writeMarker(Marker::Integer);
            writeU29(qint32(number) & (2 * integerLimit - 1));
        } else {
            writeMarker(Marker::Double);
            writeDouble(number);
        }
    }

    void write(const QString &text)
    {
        writeMarker(Marker::String);
        writeString(text);
    }

    void write(const QDateTime &time)
    {
        writeMarker(Marker::Date);
        writeU29(InlineValue);
        writeDouble(time.isValid() ? double(time.toMSecsSinceEpoch()) : qQNaN());
    }

    void write(const Array &array)
    {
        writeMarker(Marker::Array);
        writeU29(array.size() << 1 | InlineValue);
        // The empty name closes the array's named part, which is unused here; the elements then
        // follow by position.
        endNamedMembers();
        for (const Value &element : array)
            writeValue(element);
    }

    void write(const Object &object)
    {
        // An empty name would end the dynamic members early, so an object with one keeps its names sealed.
        const bool dynamic = object.className.isEmpty()
                             && std::ranges::none_of(object.members, &QString::isEmpty, &Member::name);
        Traits traits{object.className, {}, false, dynamic};
        // Sealed names are part of the traits, so the values alone follow, in the same order. A
        // dynamic object repeats its names beside the values instead.
        if (!traits.dynamic)
            std::ranges::transform(object.members, std::back_inserter(traits.sealedNames), &Member::name);
        beginObject(traits);

        for (const auto &[name, value] : object.members) {
            if (traits.dynamic)
                writeString(name);
            writeValue(value);
        }
        if (traits.dynamic)
            endNamedMembers();
    }

    void write(const Externalizable &object)
    {
        beginObject({object.className(), {}, true, false});
        writeValue(object.body());
    }

    void beginObject(const Traits &traits)
    {
        writeMarker(Marker::Object);
        if (const qsizetype index = m_traits.indexOf(traits); index >= 0)
            return writeU29(index << 2 | InlineValue);

        // Added before any member is written, so an object of the same class nested in this one
        // already finds it.
        m_traits.append(traits);
        writeU29(traits.sealedNames.size() << 4 | traits.dynamic * DynamicTraits
                 | traits.externalizable * ExternalizableTraits | InlineTraits | InlineValue);
        writeString(traits.className);
        for (const QString &name : traits.sealedNames)
            writeString(name);
    }

    void endNamedMembers() { writeString({}); }

    void writeString(const QString &text)
    {
        if (const auto known = m_strings.constFind(text); known != m_strings.cend())
            return writeU29(*known << 1);

        const QByteArray utf8 = text.toUtf8();
        // The format never refers back to the empty text, so giving it an index would shift the
        // later ones.
        if (!utf8.isEmpty())
            m_strings.insert(text, m_strings.size());
        writeU29(utf8.size() << 1 | InlineValue);
        m_bytes += utf8;
    }

    void writeU29(quint32 number)
    {
        // Seven bits go in each byte, with the high bit set on all but the last: 200 becomes 0x81
        // 0x48. Above 21 bits there are four bytes, and the last holds eight bits.
        const int lastBits = number >> 21 ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            // Leading zero groups are skipped, except in the four-byte form: 2^21 >> 22 is 0, yet
            // that byte must be written.
            if (lastBits == 8 || number >> shift)
                m_bytes += char(number >> shift | 0x80);
        }
        m_bytes += char(number & ((1 << lastBits) - 1));
    }

    void writeDouble(double number)
    {
        char bytes[sizeof number];
        qToBigEndian(number, bytes);
        m_bytes.append(bytes, sizeof bytes);
    }

    void writeMarker(Marker marker) { m_bytes += char(marker); }

    QByteArray m_bytes;
    QHash<QString, quint32> m_strings;
    QList<Traits> m_traits;
};

} // namespace

QByteArray write(const Value &value)
{
    Writer writer;
    writer.writeValue(value);
    return writer.bytes();
}

} // namespace velk::amf
