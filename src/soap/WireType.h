#pragma once

#include "soap/QName.h"
#include "soap/WireClass.h"

#include <vector>

namespace velk {

/// An XML type with everything that it refers to looked up: what the encoder and the decoder work from.
struct WireType {
    enum class Kind { String, Boolean, Byte, Int, Long, Double, DateTime, Base64, Record, Array };

    struct Member {
        const WireField *field;
        const WireType *type;
        bool nillable;
    };

    QName name;
    Kind kind;
    const WireClass *wireClass = nullptr; ///< Of a record or an array.
    std::vector<Member> members = {};     ///< Of a record, in wire order.
    const WireType *item = nullptr;       ///< Of an array.

    bool isInteger() const { return kind == Kind::Byte || kind == Kind::Int || kind == Kind::Long; }
    bool isNumber() const { return isInteger() || kind == Kind::Double; }
    bool isAnonymousArray() const { return name.name.ends_with("[]"); }

    /// Of an integer type; the smallest value is one below its negative.
    qint64 maximum() const
    {
        return kind == Kind::Byte ? INT8_MAX : kind == Kind::Int ? INT32_MAX : INT64_MAX;
    }
};

} // namespace velk
