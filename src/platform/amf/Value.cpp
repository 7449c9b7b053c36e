/*
 * Settles how whole numbers are stored: as a double where that is exact, otherwise as decimal text
 * that toInteger() can turn back. The class aliases live in one set for the whole process.
 */
#include "platform/amf/Value.h"

#include <QSet>

#include <cmath>

namespace velk::amf {
namespace {

bool isExactAsDouble(qint64 number)
{
    // A double holds every whole number up to 2^53, but 2^53 + 1 would round to 2^53.
    constexpr qint64 limit = qint64(1) << 53;
    return -limit <= number && number <= limit;
}

QSet<QString> &classAliases()
{
    static QSet<QString> aliases;
    return aliases;
}

} // namespace

Value Object::value(QAnyStringView name) const
{
    // With duplicate names the first member wins.
    const auto member = std::ranges::find(members, name, &Member::name);
    return member == members.end() ? Value() : member->value;
}

bool Object::operator==(const Object &) const = default;

Externalizable::Externalizable(QString className, Value body)
    : m_className(std::move(className)), m_body(std::make_shared<Value>(std::move(body)))
{}

bool Externalizable::operator==(const Externalizable &other) const
{
    return m_className == other.m_className && body() == other.body();
}

Value::Value(qint64 number)
    : m_variant(isExactAsDouble(number) ? Variant(double(number)) : Variant(QString::number(number)))
{}

std::optional<qint64> Value::toInteger() const
{
    // 2.5 fails the trunc() test, infinity the bound, and NaN the comparison with itself. The
    // bound also keeps the cast within qint64.
    if (const auto number = toNumber();
        number && std::trunc(*number) == *number && std::abs(*number) < 0x1p63)
        return qint64(*number);
    // Text counts only beyond 2^53: "9007199254740993" becomes a number, while "12" stays text.
    if (const auto text = toString(); text && !isExactAsDouble(text->toLongLong()))
        return text->toLongLong();
    return std::nullopt;
}

bool Value::operator==(const Value &) const = default;

void registerClassAlias(const QString &className)
{
    classAliases().insert(className);
}

bool isClassAliasRegistered(const QString &className)
{
    return classAliases().contains(className);
}

} // namespace velk::amf
