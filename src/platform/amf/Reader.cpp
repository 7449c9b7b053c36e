/*
 * Decodes one value by recursive descent: readValue() chooses a method by the marker, and
 * containers call it again for their members. Strings, traits and shared values each have a table
 * that fills in reading order, and a later reference is an index into it, so a missed or extra
 * entry would shift the ones after it. A running weight and a depth bound the result. A failed
 * check throws Malformed, which read() turns into no value.
 */
#include "platform/amf/Reader.h"

#include "platform/amf/Format.h"

#include <QtEndian>

#include <cmath>

namespace velk::amf {
namespace {

// The limits count a reference as a copy, for that is what it costs whoever walks the result.
constexpr qint64 maxWeight = 32 << 20;
// At this rate the limit admits 33554432 / 64 = 524288 values without text.
constexpr qint64 valueWeight = 64; // a character weighs 1
constexpr int maxDepth = 64;

constexpr double maxDateMilliseconds = 8.64e15;

struct Malformed {
};

void require(bool condition)
{
    if (!condition)
        throw Malformed();
}

class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : m_rest(bytes) {}

    Value readValue()
    {
        addWeight(valueWeight);
        switch (Marker(readByte())) {
        case Marker::Undefined:
        case Marker::Null:
            return {};
        case Marker::False:
            return false;
        case Marker::True:
            return true;
        case Marker::Integer:
            // 0x1fffffff becomes 0x0fffffff by the xor and -1 by the subtraction, while 5 becomes
            // 0x10000005 and then 5 again.
            return (qint32(readU29()) ^ integerLimit) - integerLimit; // extends the sign
        case Marker::Double:
            return readDouble();
        case Marker::String:
            return readString();
        case Marker::Date:
            return readShared([this](quint32) { return readDate(); });
        case Marker::Array:
            return readShared([this](quint32 header) { return readArray(header >> 1); });
        case Marker::Object:
            return readShared([this](quint32 header) { return readObject(readTraits(header)); });
        }
        throw Malformed();
    }

private:
    /// A value that later ones may refer to.
    struct Shared {
        Value value; ///< Null while it is being read.
        qint64 weight = 0;
        int height = 0;
    };

    Value readShared(std::invocable<quint32> auto readInline)
    {
        const quint32 header = readU29();
        if (!(header & InlineValue)) {
            const Shared &shared = lookUp(m_shared, header >> 1);
            // Refuses a reference to a container from within itself, which would make a cycle.
            require(!shared.value.isNull());
            // Where the stored weight is 1000, the reference costs 1064 in all, as readValue() has
            // already added 64.
            addWeight(shared.weight);
            reachDepth(m_depth + shared.height);
            return shared.value;
        }

        const qsizetype index = m_shared.size();
        const qint64 weightBefore = m_weight;
        // Starts again from 0 to measure this value alone; the earlier maximum is merged back at
        // the end.
        const int deepestBefore = std::exchange(m_deepest, 0);
        // Takes the index before the content is read, since a container is numbered ahead of the
        // shared values inside it.
        m_shared.emplaceBack();
        reachDepth(++m_depth);
        const Value value = readInline(header);
        --m_depth;
        // With a container at depth 3 and its deepest content at 5, the height is 5 - 2 = 3, so a
        // reference made at depth 1 reaches 4.
        m_shared[index] = {value, m_weight - weightBefore, m_deepest - m_depth};
        reachDepth(deepestBefore);
        return value;
    }

    QDateTime readDate()
    {
        const double milliseconds = readDouble();
        // NaN fails this test too, so the cast below gets only numbers that fit.
        if (std::abs(milliseconds) <= maxDateMilliseconds)
            return QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), Qt::UTC);
        return {};
    }

    Array readArray(quint32 size)
    {
        readNamedMembers(); // only the dense part counts
        Array array;
        // Nothing is reserved for the announced size, which can be as high as 268435455; missing
        // bytes end the loop by throwing.
        while (array.size() < size)
            array.append(readValue());
        return array;
    }

    // Returns a copy, because reading the members may add traits and move the table's entries.
    Traits readTraits(quint32 header)
    {
        if (!(header & InlineTraits))
            return lookUp(m_traits, header >> 2);

        Traits traits{readString(), {}, bool(header & ExternalizableTraits), bool(header & DynamicTraits)};
        // A header of 0x13 means inline traits, not dynamic, with 0x13 >> 4 = 1 sealed name.
        while (!traits.externalizable && traits.sealedNames.size() < header >> 4) {
            addWeight(valueWeight);
            traits.sealedNames.append(readString());
        }
        return m_traits.emplaceBack(traits);
    }

    Value readObject(const Traits &traits)
    {
        if (traits.externalizable) {
            // The encoding gives no length for such a body, so an unregistered class is refused;
            // the body of a registered one is read as a single value.
            require(isClassAliasRegistered(traits.className));
            return Externalizable(traits.className, readValue());
        }

        Object object{traits.className, {}};
        for (const QString &name : traits.sealedNames) {
            // Charged for each object, as traits written once can name the members of many.
            addWeight(name.size());
            object.members.append({name, readValue()});
        }
        if (traits.dynamic)
            object.members += readNamedMembers();
        return object;
    }

    QList<Member> readNamedMembers()
    {
        QList<Member> members;
        // An empty name ends the list.
        for (QString name = readString(); !name.isEmpty(); name = readString())
            members.append({name, readValue()});
        return members;
    }

    QString readString()
    {
        const quint32 header = readU29();
        const bool isInline = header & InlineValue;
        const QString text = isInline ? QString::fromUtf8(take(header >> 1)) : lookUp(m_strings, header >> 1);
        // The empty string has no place in the table, so counting it would shift later references.
        if (isInline && header >> 1 > 0)
            m_strings.append(text);
        addWeight(text.size());
        return text;
    }

    /// Up to three bytes of seven bits, each with a flag for "more", then one of eight.
    quint32 readU29()
    {
        // The bytes 0x81 0x00 give 1 << 7 | 0 = 128; a fourth byte adds all eight bits, which
        // makes 29.
        quint32 number = 0;
        for (int i = 0; i < 3; ++i) {
            const quint8 byte = readByte();
            number = number << 7 | (byte & 0x7f);
            if (!(byte & 0x80))
                return number;
        }
        return number << 8 | readByte();
    }

    double readDouble() { return qFromBigEndian<double>(take(sizeof(double)).data()); }
    quint8 readByte() { return take(1).front(); }

    QByteArrayView take(qsizetype size)
    {
        require(size <= m_rest.size());
        return std::exchange(m_rest, m_rest.sliced(size)).first(size);
    }

    template <class T>
    static const T &lookUp(const QList<T> &table, qsizetype index)
    {
        require(index < table.size());
        return table[index];
    }

    void addWeight(qint64 weight)
    {
        m_weight += weight;
        require(m_weight <= maxWeight);
    }

    void reachDepth(int depth)
    {
        require(depth <= maxDepth);
        m_deepest = std::max(m_deepest, depth);
    }

    QByteArrayView m_rest;
    QStringList m_strings;
    QList<Traits> m_traits;
    QList<Shared> m_shared;
    qint64 m_weight = 0;
    int m_depth = 0;
    int m_deepest = 0; ///< Within the shared value that is being read.
};

} // namespace

std::optional<Value> read(QByteArrayView bytes)
{
    try {
        // Bytes that follow the first value are not looked at.
        return Reader(bytes).readValue();
    } catch (const Malformed &) {
        return std::nullopt;
    }
}

} // namespace velk::amf
