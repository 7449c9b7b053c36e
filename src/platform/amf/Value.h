#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <concepts>
#include <memory>
#include <optional>
#include <variant>

namespace velk::amf {

class Value;
struct Member;

using Array = QList<Value>;

/// A record: members in order, under a class name or, for a plain object, the empty text.
struct Object {
    QString className;
    QList<Member> members;

    /// The member of that name; null when there is none.
    Value value(QAnyStringView name) const;

    bool operator==(const Object &) const;
};

/// An object whose class stores it as one other value. It is read only under a registered class alias.
class Externalizable
{
public:
    Externalizable(QString className, Value body);

    const QString &className() const { return m_className; }
    const Value &body() const { return *m_body; }

    bool operator==(const Externalizable &) const;

private:
    QString m_className;
    std::shared_ptr<const Value> m_body;
};

/// One value of the Action Message Format 3. Copies are cheap; each `to…` gives none for another kind.
class Value
{
public:
    using Variant =
        std::variant<std::monostate, bool, double, QString, QDateTime, Array, Object, Externalizable>;

    Value() = default;
    Value(std::same_as<bool> auto flag) : m_variant(flag) {}
    Value(double number) : m_variant(number) {}
    Value(int number) : Value(double(number)) {}
    /// AMF's numbers are exact up to 2^53 only. A larger one is kept as its decimal text, from which
    /// toInteger() gets it back.
    Value(qint64 number);
    Value(QString text) : m_variant(std::move(text)) {}
    Value(const char *text) : Value(QString(text)) {}
    Value(QDateTime time) : m_variant(std::move(time)) {}
    Value(Array array) : m_variant(std::move(array)) {}
    Value(Object object) : m_variant(std::move(object)) {}
    Value(Externalizable object) : m_variant(std::move(object)) {}
    /// None is null.
    template <class T>
    Value(const std::optional<T> &value) : Value(value ? Value(*value) : Value())
    {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_variant); }
    std::optional<double> toNumber() const { return to<double>(); }
    /// A whole number, exactly as it was given.
    std::optional<qint64> toInteger() const;
    std::optional<QString> toString() const { return to<QString>(); }
    std::optional<QDateTime> toDateTime() const { return to<QDateTime>(); }
    std::optional<Array> toArray() const { return to<Array>(); }
    std::optional<Object> toObject() const { return to<Object>(); }
    std::optional<Externalizable> toExternalizable() const { return to<Externalizable>(); }

    const Variant &variant() const { return m_variant; }

    bool operator==(const Value &) const;

private:
    template <class T>
    std::optional<T> to() const
    {
        const T *held = std::get_if<T>(&m_variant);
        return held ? std::optional(*held) : std::nullopt;
    }

    Variant m_variant;
};

/// A named value of an Object.
struct Member {
    QString name;
    Value value;

    bool operator==(const Member &) const = default;
};

/// Lets externalizable objects of this class be read.
void registerClassAlias(const QString &className);
bool isClassAliasRegistered(const QString &className);

} // namespace velk::amf
