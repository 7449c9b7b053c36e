#pragma once

#include "soap/Types.h"
#include "soap/WireClass.h"

#include <QList>

#include <concepts>
#include <utility>
#include <variant>

namespace velk {

/// Any value of a message: none, a flag, a number, a text, a time, bytes, a record or a list.
class Value
{
public:
    Value() = default;
    Value(std::same_as<bool> auto flag) : m_data(flag) {}
    Value(std::signed_integral auto number) : m_data(qint64(number)) {}
    Value(std::floating_point auto number) : m_data(double(number)) {}
    Value(QString text) : m_data(std::move(text)) {}
    Value(QDateTime time) : m_data(std::move(time)) {}
    Value(QByteArray bytes) : m_data(std::move(bytes)) {}
    Value(std::shared_ptr<const void> object, const WireClass &wireClass);

    template <WireObject T>
    Value(std::shared_ptr<T> object) : Value(std::move(object), T::wireClass)
    {}

    template <class T>
    Value(const std::optional<T> &value) : Value(value ? Value(*value) : Value())
    {}

    Value(const Value &);
    Value(Value &&) noexcept;
    Value &operator=(const Value &);
    Value &operator=(Value &&) noexcept;
    ~Value();

    bool isNone() const { return m_data.index() == 0; }

    /// The record or list, if it is a `T` or derives from one.
    template <WireObject T>
    Ref<T> as() const
    {
        return std::static_pointer_cast<const T>(object(T::wireClass));
    }

    /// The simple value, if it is a `T`. An integer reads as every number type that has room for it.
    template <class T>
    std::optional<T> as() const
    {
        if constexpr (std::signed_integral<T>) {
            const auto *integer = std::get_if<qint64>(&m_data);
            return integer && std::in_range<T>(*integer) ? std::optional(T(*integer)) : std::nullopt;
        } else {
            if constexpr (std::same_as<T, double>) {
                if (const auto *integer = std::get_if<qint64>(&m_data))
                    return double(*integer);
            }
            const auto *value = std::get_if<T>(&m_data);
            return value ? std::optional(*value) : std::nullopt;
        }
    }

    /// A text as it is, an integer as its decimal text.
    Text toText() const;

    /// The record or list as an object of `wireClass`; empty when it is none.
    std::shared_ptr<const void> object(const WireClass &wireClass) const;

    /// Simple values compare by content, records and lists by identity.
    bool operator==(const Value &other) const;

private:
    struct Object {
        std::shared_ptr<const void> pointer;
        const WireClass *wireClass;

        bool operator==(const Object &) const = default;
    };

    std::variant<std::monostate, bool, qint64, double, QString, QDateTime, QByteArray, Object> m_data;
};

/// A value under the local name of its element.
struct NamedValue {
    QString name;
    Value value;
};

using SoapHeaders = QList<NamedValue>;

/// What the decoder makes of a structure or array whose type is not registered.
struct GenericValue {
    static const WireClass wireClass;

    QList<NamedValue> members;
};

} // namespace velk
