/*
 * Keeps a record or list as an untyped pointer beside the WireClass it was made with, so that it
 * can be handed out later as that class or as one of its bases, and as nothing else.
 */
#include "soap/Value.h"

namespace velk {

const WireClass GenericValue::wireClass;

Value::Value(std::shared_ptr<const void> object, const WireClass &wireClass)
{
    // A null object leaves the value none, so an Object in the variant has a pointer and a class.
    if (object)
        m_data = Object{std::move(object), &wireClass};
}

// Not inline: a variant's members would be most of the code of everything that passes a value.
Value::Value(const Value &) = default;
Value::Value(Value &&) noexcept = default;
Value &Value::operator=(const Value &) = default;
Value &Value::operator=(Value &&) noexcept = default;
Value::~Value() = default;

Text Value::toText() const
{
    if (const Long integer = as<qint64>())
        return QString::number(*integer);
    return as<QString>();
}

std::shared_ptr<const void> Value::object(const WireClass &wireClass) const
{
    const auto *held = std::get_if<Object>(&m_data);
    if (!held || !held->wireClass->isA(&wireClass))
        return {};
    const void *pointer = held->pointer.get();
    // A base need not lie at the start of its derived object, so each level may move the address.
    // The result still shares ownership of the whole record.
    for (const WireClass *step = held->wireClass; step != &wireClass; step = step->base)
        pointer = step->toBase(pointer);
    return {held->pointer, pointer};
}

bool Value::operator==(const Value &other) const = default;

} // namespace velk
