#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace velk {

class Value;

/// Reads and writes the field of a record that carries one XML element.
struct WireField {
    std::string_view element;
    Value (*get)(const void *record);
    void (*set)(void *record, const Value &value);
};

/// What the codec knows of a record or list class, which names it as its static member `wireClass`.
/// WireMapping.h makes them.
struct WireClass {
    std::shared_ptr<void> (*create)() = nullptr;

    // A record's:
    std::span<const WireField> fields = {}; ///< Those of its bases too.
    const WireClass *base = nullptr;
    const void *(*toBase)(const void *record) = nullptr;

    // A list's:
    std::vector<Value> (*items)(const void *list) = nullptr;
    void (*append)(void *list, const Value &item) = nullptr;

    bool isA(const WireClass *other) const { return this == other || (base && base->isA(other)); }
};

template <class T>
concept WireObject = requires
{
    static_cast<const WireClass *>(&T::wireClass);
};

} // namespace velk
