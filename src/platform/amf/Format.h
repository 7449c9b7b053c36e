#pragma once

#include <QStringList>

/// What the reader and the writer share of the encoding.
namespace velk::amf {

/// The first byte of a value. The kinds that the client never stores are left out.
enum class Marker : quint8 {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0a,
};

/// The low bits of the header that follows a marker.
enum HeaderFlag : quint32 {
    InlineValue = 1,  ///< Without it, the other bits are the index of an earlier value.
    InlineTraits = 2, ///< Without it, the higher bits are the index of earlier traits.
    ExternalizableTraits = 4,
    DynamicTraits = 8,
};

/// Integers have 29 bits with their sign.
inline constexpr qint32 integerLimit = 1 << 28;

/// The description of an object's class, written once and referred to afterwards.
struct Traits {
    QString className;
    QStringList sealedNames;
    bool externalizable = false;
    bool dynamic = false;

    bool operator==(const Traits &) const = default;
};

} // namespace velk::amf
