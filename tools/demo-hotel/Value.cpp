/*
 * Builds the tree of typed values that operations return. Scalars are turned into their XML text
 * at once, while records and arrays take over the values handed to them. Missing data becomes a
 * nil that still carries a type.
 */
#include "demo-hotel/Value.h"

namespace velk::demo {

namespace {
constexpr QLatin1String stringType("soapenc:string");
constexpr QLatin1String timeType("xsd:dateTime");
} // namespace

Value Value::nil(const QString &type)
{
    return {Kind::Nil, type};
}

Value Value::text(const QString &text)
{
    // The nil text is a marker string, written demo::nil because the function Value::nil hides it
    // here.
    return text == demo::nil ? nil(stringType) : Value{Kind::Text, stringType, text};
}

Value Value::time(const QDateTime &time)
{
    // Converting to UTC first makes the text end in Z, whatever the local time zone.
    return time.isValid() ? Value{Kind::Text, timeType, time.toUTC().toString(Qt::ISODateWithMs)}
                          : nil(timeType);
}

Value Value::number(qint64 number, const QString &type)
{
    return {Kind::Primitive, type, QString::number(number)};
}

Value Value::flag(bool flag)
{
    return {Kind::Primitive, "xsd:boolean", flag ? "true" : "false"};
}

Value Value::record(const QString &type, Fields fields)
{
    return {.kind = Kind::Record, .type = type, .fields = std::move(fields)};
}

Value Value::array(const QString &itemType, std::vector<Value> items)
{
    return {.kind = Kind::Array, .type = itemType, .items = std::move(items)};
}

Value Value::strings(const QStringList &texts)
{
    std::vector<Value> items;
    for (const QString &item : texts)
        items.push_back(text(item));
    return array(stringType, std::move(items));
}

} // namespace velk::demo
