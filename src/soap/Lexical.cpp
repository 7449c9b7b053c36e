#include "soap/Lexical.h"

#include "soap/EncodingError.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace velk {
namespace {

using namespace Qt::StringLiterals;
using Kind = WireType::Kind;

template <class T>
T required(std::optional<T> value)
{
    if (!value)
        throw EncodingError("A value of the request is not of the kind that the server expects.");
    return *std::move(value);
}

std::string_view trimmed(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

template <class T>
std::optional<T> parseNumber(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T number;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Reads a date and time from left to right. After the first mismatch it has failed for good.
class TimeReader
{
public:
    explicit TimeReader(std::string_view text) : m_rest(text) {}

    std::optional<QDateTime> read()
    {
        const int era = skip('-') ? -1 : 1;
        const int year = era * digits(4, 6);
        const int month = field('-');
        const int day = field('-');
        const int hour = field('T');
        const int minute = field(':');
        const int second = field(':');
        const int millisecond = skip('.') ? fraction() : 0;
        const int offset = zoneMinutes();

        const QDate date(year, month, day);
        const bool endOfDay = hour == 24 && minute + second + millisecond == 0;
        if (m_failed || !m_rest.empty() || !date.isValid()
            || !(endOfDay || QTime::isValid(hour, minute, second)))
            return std::nullopt;
        constexpr qint64 JulianDayOfEpoch = 2440588;
        const qint64 minutes = ((date.toJulianDay() - JulianDayOfEpoch) * 24 + hour) * 60 + minute - offset;
        return QDateTime::fromMSecsSinceEpoch((minutes * 60 + second) * 1000 + millisecond, Qt::UTC);
    }

private:
    bool skip(char c)
    {
        const bool present = m_rest.starts_with(c);
        m_rest.remove_prefix(present ? 1 : 0);
        return present;
    }

    bool atDigit() const { return !m_rest.empty() && m_rest.front() >= '0' && m_rest.front() <= '9'; }

    int digits(int fewest, int most)
    {
        int number = 0;
        int count = 0;
        for (; count < most && atDigit(); ++count, m_rest.remove_prefix(1))
            number = number * 10 + (m_rest.front() - '0');
        m_failed |= count < fewest;
        return number;
    }

    int field(char separator)
    {
        m_failed |= !skip(separator);
        return digits(2, 2);
    }

    int fraction()
    {
        int milliseconds = 100 * digits(1, 1);
        milliseconds += 10 * digits(0, 1);
        milliseconds += digits(0, 1);
        while (atDigit())
            m_rest.remove_prefix(1);
        return milliseconds;
    }

    int zoneMinutes()
    {
        const int sign = skip('+') ? 1 : skip('-') ? -1 : 0;
        if (sign == 0) {
            skip('Z');
            return 0;
        }
        const int hours = digits(2, 2);
        const int minutes = field(':');
        m_failed |= hours > 14 || minutes > 59;
        return sign * (hours * 60 + minutes);
    }

    std::string_view m_rest;
    bool m_failed = false;
};

QString formatString(const QString &text)
{
    const auto isForbidden = [](QChar c) {
        return c.unicode() < 0x20 ? c != u'\t' && c != u'\n' && c != u'\r' : c.unicode() >= 0xFFFE;
    };
    if (!text.isValidUtf16() || std::ranges::any_of(text, isForbidden))
        throw EncodingError("A text contains a character that cannot be sent.");
    return text;
}

QString formatInteger(const WireType &type, const Value &value)
{
    Long integer = value.as<qint64>();
    if (const Text text = value.as<QString>()) {
        integer = parseNumber<qint64>(text->toStdString());
    } else if (!integer) {
        const double real = required(value.as<double>());
        if (std::trunc(real) == real && std::abs(real) < 0x1p63)
            integer = qint64(real);
    }
    // The smallest int and the smallest long mark a field that is unset.
    const qint64 minimum = type.kind == Kind::Byte ? INT8_MIN : -type.maximum();
    if (!integer || *integer < minimum || *integer > type.maximum())
        throw EncodingError("A number of the request is missing, too large or not a whole number.");
    return QString::number(*integer);
}

QString formatDouble(double real)
{
    if (std::isnan(real))
        return u"NaN"_s;
    if (std::isinf(real))
        return real > 0 ? u"INF"_s : u"-INF"_s;
    return QString::number(real, 'g', QLocale::FloatingPointShortest);
}

QString formatDateTime(const QDateTime &time)
{
    const QString text = time.toUTC().toString(Qt::ISODateWithMs);
    if (text.isEmpty())
        throw EncodingError("A date of the request is not valid.");
    return text;
}

/// The surrogate that the text starts with, as ED A0..BF 80..BF; else 0.
char16_t surrogateAt(std::string_view text)
{
    if (text.size() < 3 || text[0] != '\xED' || (text[1] & 0xE0) != 0xA0 || (text[2] & 0xC0) != 0x80)
        return 0;
    return char16_t(0xD000 | (text[1] & 0x3F) << 6 | (text[2] & 0x3F));
}

} // namespace

QString formatSimple(const WireType &type, const Value &value)
{
    switch (type.kind) {
    case Kind::String:
        return formatString(required(value.toText()));
    case Kind::Boolean:
        return required(value.as<bool>()) ? u"true"_s : u"false"_s;
    case Kind::Double:
        return formatDouble(required(value.as<double>()));
    case Kind::DateTime:
        return formatDateTime(required(value.as<QDateTime>()));
    case Kind::Base64:
        return QString::fromLatin1(required(value.as<QByteArray>()).toBase64());
    default:
        return formatInteger(type, value);
    }
}

Value parseSimple(const WireType &type, std::string_view text)
{
    if (type.kind == Kind::String)
        return parseString(text);
    text = trimmed(text);
    switch (type.kind) {
    case Kind::Boolean:
        if (text == "true" || text == "1")
            return true;
        return text == "false" || text == "0" ? Value(false) : Value();
    case Kind::Double:
        return parseNumber<double>(text);
    case Kind::DateTime:
        return TimeReader(text).read();
    case Kind::Base64:
        return QByteArray::fromBase64(QByteArray(text.data(), qsizetype(text.size())));
    default:
        const Long integer = parseNumber<qint64>(text);
        return integer && *integer >= -type.maximum() - 1 && *integer <= type.maximum() ? *integer : Value();
    }
}

QString parseString(std::string_view text)
{
    QString string;
    for (auto at = text.find('\xED'); at != std::string_view::npos; at = text.find('\xED', at)) {
        const char16_t first = surrogateAt(text.substr(at));
        if (!first) {
            ++at;
            continue;
        }
        const char16_t second = surrogateAt(text.substr(at + 3));
        const bool isPair = QChar::isHighSurrogate(first) && QChar::isLowSurrogate(second);
        string += toQString(text.substr(0, at));
        if (isPair)
            string.append(first).append(second);
        else
            string.append(QChar::ReplacementCharacter);
        text.remove_prefix(at + (isPair ? 6 : 3));
        at = 0;
    }
    return string.isEmpty() ? toQString(text) : string + toQString(text);
}

} // namespace velk
