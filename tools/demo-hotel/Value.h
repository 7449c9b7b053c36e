#pragma once

#include "demo-hotel/Call.h"

#include <QDateTime>

#include <utility>
#include <vector>

namespace velk::demo {

/// What an operation returns: a tree of records, arrays and scalars, each with its XML type.
///
/// A type's prefix is "xsd", "soapenc", "domain" or "service"; without one it is a transfer object.
struct Value {
    enum class Kind { Nil, Text, Primitive, Record, Array };
    using Fields = std::vector<std::pair<QString, Value>>;

    static Value nil(const QString &type = "xsd:anyType");
    /// A string, or a nil for demo::nil.
    static Value text(const QString &text);
    /// A date and time, or a nil for an invalid one.
    static Value time(const QDateTime &time);
    static Value number(qint64 number, const QString &type = "xsd:int");
    static Value flag(bool flag);
    static Value record(const QString &type, Fields fields);
    static Value array(const QString &itemType, std::vector<Value> items);
    static Value strings(const QStringList &texts);

    Kind kind = Kind::Nil;
    QString type; ///< For an array, the type of its items.
    QString content = {};
    Fields fields = {};
    std::vector<Value> items = {};
};

} // namespace velk::demo
