/*
 * Drives parseSimple and formatSimple, the two directions between the text of a simple SOAP type
 * and a Value. Two slots hold text or values that must convert exactly. The other two hold input
 * that must be turned down: parsing answers it with a none Value, formatting with an
 * EncodingError. The slots share no state and can run in any order.
 */
#include "soap/Lexical.h"

#include "soap/EncodingError.h"

#include <QTest>

using namespace velk;
using Kind = WireType::Kind;

namespace {

// Appends the zone itself, so the text must come without one.
Value utc(const char *isoTime)
{
    return QDateTime::fromString(isoTime + QString("Z"), Qt::ISODateWithMs);
}

} // namespace

class LexicalTest : public QObject
{
    Q_OBJECT

private slots:
    void parsing()
    {
        // The Long is 2^62 + 1, which a double cannot hold, so a detour through floating point
        // would show. An offset is subtracted to reach UTC: 06:41:07.5 at -03:30 becomes
        // 10:11:07.500. Digits beyond milliseconds are cut, not rounded, and hour 24 is midnight
        // of the following day.
        const std::tuple<Kind, const char *, Value> cases[] = {
            {Kind::Long, " +4611686018427387905\n", 4611686018427387905},
            {Kind::Int, "-2147483648", INT32_MIN},
            {Kind::Boolean, "1", true},
            {Kind::Boolean, "false", false},
            {Kind::Double, "2.1275E2", 212.75},
            {Kind::Double, "-INF", -qInf()},
            {Kind::Base64, "AAED\nBA==", QByteArray("\0\1\3\4", 4)},
            {Kind::DateTime, "2023-11-20T06:41:07", utc("2023-11-20T06:41:07")},
            {Kind::DateTime, "2023-11-20T06:41:07.5-03:30", utc("2023-11-20T10:11:07.500")},
            {Kind::DateTime, "2024-03-01T00:41:07.125999+01:00", utc("2024-02-29T23:41:07.125")},
            {Kind::DateTime, "1969-12-30T24:00:00Z", utc("1969-12-31T00:00:00")},
        };
        for (const auto &[kind, text, expected] : cases)
            QVERIFY2(parseSimple({{}, kind}, text) == expected, text);
    }

    void whatIsNoValueOfTheTypeIsNotGuessedAt()
    {
        // The integers lie one step outside their ranges, such as 2^63 for Long.
        const std::pair<Kind, std::vector<const char *>> cases[] = {
            {Kind::Long, {"", "9223372036854775808", "17.0", "1e6", "12 3", "+-1", "0x10"}},
            {Kind::Int, {"2147483648", "-2147483649"}},
            {Kind::Byte, {"128"}},
            {Kind::Double, {"", "1e999", "1,5"}},
            {Kind::Boolean, {"", "yes"}},
            {Kind::DateTime,
             {"", "2023-11-20", "2023-11-20T06:41Z", "2023-02-30T06:41:07Z", "2023-11-20T24:00:01Z",
              "2023-11-20T06:41:07.Z", "2023-11-20T06:41:07+25:00", "2023-11-20T06:41:07Zulu",
              "99999999999-01-01T00:00:00Z"}},
        };
        for (const auto &[kind, texts] : cases) {
            for (const char *text : texts)
                QVERIFY2(parseSimple({{}, kind}, text).isNone(), text);
        }
    }

    void formatting()
    {
        // A double is taken for an integer type if it is whole, and is written without exponent or
        // negative zero. The time 00:30 at one hour ahead of UTC falls in the previous year.
        const std::tuple<Kind, Value, QString> cases[] = {
            {Kind::Long, 4611686018427387905, "4611686018427387905"},
            {Kind::Int, 1e6, "1000000"},
            {Kind::Int, -0.0, "0"},
            {Kind::Byte, -128.0, "-128"},
            {Kind::Double, 0.1, "0.1"},
            {Kind::Double, qInf(), "INF"},
            {Kind::String, 3056, "3056"},
            {Kind::DateTime, QDateTime({2024, 1, 1}, {0, 30}, Qt::OffsetFromUTC, 3600),
             "2023-12-31T23:30:00.000Z"},
        };
        for (const auto &[kind, value, expected] : cases)
            QCOMPARE(formatSimple({{}, kind}, value), expected);
    }

    void whatTheTypeCannotCarryIsRefused()
    {
        // 0x1p63 is one more than the largest Long. Among the strings are a lone surrogate and
        // characters that XML 1.0 does not allow.
        const std::pair<Kind, std::vector<Value>> cases[] = {
            {Kind::Long, {Unset<qint64>, 0x1p63, QString("R-17")}},
            {Kind::Int, {Unset<qint32>, 1.5, qQNaN(), qInf(), 2147483648.0, 1e300}},
            {Kind::Byte, {128, -129}},
            {Kind::String,
             {QString("bell\a"), QString(QChar(0)), QString(QChar(0xD83D)), QString(QChar(0xFFFE))}},
            {Kind::DateTime, {QDateTime()}},
        };
        for (const auto &[kind, values] : cases) {
            const WireType type{{}, kind};
            for (const Value &value : values)
                QVERIFY_THROWS_EXCEPTION(EncodingError, formatSimple(type, value));
        }
    }
};

QTEST_GUILESS_MAIN(LexicalTest)
#include "LexicalTest.moc"
