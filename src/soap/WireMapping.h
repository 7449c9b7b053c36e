/*
 * Makes the function pointers through which the codec handles classes that it sees only as void
 * pointers. A field wraps one data member, while record and list gather the functions of a whole
 * class. Both setting a field and appending an item go through the assign overloads, so the
 * member's C++ type decides how an incoming Value is converted.
 */
#pragma once

#include "soap/Value.h"

// Makes the WireClass of a record or list class. A value of the wrong kind leaves a field or item empty.
namespace velk::mapping {

template <class T>
void assign(Ref<T> &target, const Value &value)
{
    target = value.as<T>();
}

template <class T>
void assign(std::optional<T> &target, const Value &value)
{
    target = value.as<T>();
}

/// One service may declare as a number what another declares as a text.
inline void assign(Text &target, const Value &value)
{
    target = value.toText();
}

template <class T>
requires std::is_arithmetic_v<T>
void assign(T &target, const Value &value)
{
    // A plain number has no empty state, so Unset<T> marks it. An int given 3000000000 ends up
    // there too, since as<int> yields nothing out of range.
    target = value.as<T>().value_or(Unset<T>);
}

template <class T>
std::shared_ptr<void> create()
{
    return std::make_shared<T>();
}

template <class Record, auto Member>
constexpr WireField field(std::string_view element)
{
    // The lambdas must capture nothing to become plain function pointers, which is why the member
    // is a template argument.
    return {element, [](const void *record) { return Value(static_cast<const Record *>(record)->*Member); },
            [](void *record, const Value &value) { assign(static_cast<Record *>(record)->*Member, value); }};
}

template <class Record>
constexpr WireClass record(std::span<const WireField> fields)
{
    // The span does not own the fields: their array must live as long as the WireClass.
    return {.create = create<Record>, .fields = fields};
}

template <class Record, class Base>
constexpr WireClass record(std::span<const WireField> fields)
{
    WireClass derived = record<Record>(fields);
    derived.base = &Base::wireClass;
    // The cast has to start from Record, the class the pointer was made as, for the compiler to
    // find the base's address.
    derived.toBase = [](const void *record) -> const void * {
        return static_cast<const Base *>(static_cast<const Record *>(record));
    };
    return derived;
}

template <class List>
constexpr WireClass list()
{
    const auto items = [](const void *list) {
        const auto &typed = *static_cast<const List *>(list);
        return std::vector<Value>(typed.begin(), typed.end());
    };
    const auto append = [](void *list, const Value &value) {
        typename List::value_type item;
        assign(item, value);
        static_cast<List *>(list)->append(std::move(item));
    };
    return {.create = create<List>, .items = items, .append = append};
}

} // namespace velk::mapping
