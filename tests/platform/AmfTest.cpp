/*
 * Checks the AMF3 writer and reader against each other and against bytes written out by hand. The
 * encoding rows run in both directions, while forms that the writer does not produce are only
 * read. The remaining tests feed the reader oversized, deeply nested, self-referring or randomly
 * damaged input, which must give no value or one that can be written and read again.
 */
#include "platform/amf/Reader.h"
#include "platform/amf/Writer.h"

#include <QRandomGenerator>
#include <QTest>

using namespace velk::amf;

namespace {

QByteArray hex(const QByteArray &digits)
{
    return QByteArray::fromHex(digits);
}

/// An array of arrays, each of which holds `width` references to the one before it.
QByteArray referenceChain(char length, char width)
{
    // The low bit of a length marks an inline value, and a clear one marks a reference. The outer
    // array takes index 0, so the empty array 090101 has index 1. Length and width must stay below
    // 64 to fit their single byte.
    QByteArray bytes = hex("09") + char(length << 1 | 1) + hex("01 090101");
    for (char previous = 1; previous < length; ++previous)
        bytes +=
            hex("09") + char(width << 1 | 1) + hex("01") + (hex("09") + char(previous << 1)).repeated(width);
    return bytes;
}

const Value sample = Array{
    Object{"Article",
           {{"name", "Käse"}, {"price", 2.5}, {"sold", QDateTime::fromSecsSinceEpoch(1'700'000'000)}}},
    Object{"", {{"name", "Käse"}, {"icon", {}}, {"clickable", false}}},
    Externalizable("List", Array{"", -70'000}),
};

} // namespace

class AmfTest : public QObject
{
    Q_OBJECT

private slots:
    // The externalizable cases need this alias before they run. "X" stays unregistered for the
    // case that must be refused.
    void initTestCase() { registerClassAlias("List"); }

    void encoding_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QByteArray>("bytes");
        const auto row = [](const char *name, const Value &value, const char *digits) {
            QTest::newRow(name) << value << hex(digits);
        };
        // Integers take seven bits a byte, with the high bit set while more follow, but a fourth
        // byte carries eight. So 0x80 becomes 81 00, and 0x200000 becomes 80 c0 80 00.
        row("null and flags", Array{{}, false, true}, "09 07 01 01 02 03");
        row("integer widths", Array{0x7f, 0x80, 0x3fff, 0x4000, 0x1fffff, 0x200000, 0xfffffff},
            "09 0f 01 047f 048100 04ff7f 04818000 04ffff7f 0480c08000 04bfffffff");
        row("negative integers", Array{-1, -0x10000000}, "09 05 01 04ffffffff 04c0808000");
        // Integers are signed with 29 bits, so 0x0fffffff is the largest and 0x10000000 has to be
        // written as a double.
        row("beyond 29 bits", 0x10000000, "05 41b0000000000000");
        row("fraction", 1.5, "05 3ff8000000000000");
        row("date", QDateTime::fromMSecsSinceEpoch(1000), "08 01 408f400000000000");
        row("no date", QDateTime(), "08 01 7ff8000000000000");
        // The empty string never enters the reference table. So "ä" has index 0 and "b" index 1,
        // and they return as 0600 and 0602.
        row("string references", Array{"", "ä", "b", "", "b", "ä"},
            "09 0d 01 0601 0605c3a4 060362 0601 0602 0600");
        row("plain object", Object{"", {{"a", "a"}}}, "0a 0b 01 0361 0600 01");
        // An empty name ends the list of dynamic members, so this member must be written as a
        // sealed one: 13 instead of 0b.
        row("plain object with an unnamed member", Object{"", {{"", 1}}}, "0a 13 01 01 0401");
        row("trait reference", Array{Object{"C", {{"a", 1}}}, Object{"C", {{"a", 2}}}},
            "09 05 01  0a 13 0343 0361 0401  0a 01 0402");
        row("externalizable", Externalizable("List", Array{"a"}), "0a 07 094c697374 09 03 01 060361");
    }

    void encoding()
    {
        QFETCH(Value, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(write(value).toHex(' '), bytes.toHex(' '));
        QCOMPARE(read(bytes), value);
    }

    void readsFormsThatOnlyOtherWritersUse()
    {
        const Value date = QDateTime::fromMSecsSinceEpoch(0);
        const Value object = Object{"C", {{"a", 1}, {"b", {}}}};
        // The object has one sealed and one dynamic member, and its undefined value (00) reads as
        // null. The array is 0, the date 1 and the object 2, so 0a04 and 0802 repeat the object
        // and the date.
        QCOMPARE(read(hex("09 09 01  08 01 0000000000000000  0a 1b 0343 0361 0401 0362 00 01  0a04  0802")),
                 Value(Array{date, object, object, date}));
        // The named member of the array is dropped, but its name still enters the string table,
        // where 0600 finds it.
        QCOMPARE(read(hex("09 03 0361 0401 01 0600")), Value(Array{"a"}));
        QCOMPARE(read(hex("0a 0f 094c697374 01")), Value(Externalizable("List", {})));
        // Bytes after the first complete value are ignored.
        QCOMPARE(read(hex("03 ffff")), Value(true));
        QVERIFY(read(referenceChain(8, 2)));
    }

    void wholeNumbersSurviveExactly()
    {
        using Limits = std::numeric_limits<qint64>;
        // A double cannot hold 2^53 + 1, so that number would come back changed if it were written
        // as one.
        for (const qint64 id : {0LL, 1LL << 40, 1LL << 53, (1LL << 53) + 1, Limits::max(), Limits::min()})
            QCOMPARE(read(write(id))->toInteger(), id);
        for (const Value &other : Array{"7", "x", 1.5, 1e19, qQNaN(), true, std::optional<qint64>()})
            QCOMPARE(other.toInteger(), std::nullopt);
    }

    void hostileInputIsNone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("unknown marker") << hex("42");
        QTest::newRow("huge string") << hex("06 ffffffff 61");
        // The header claims 268,435,455 elements and two million nulls follow. The reader must not
        // take memory on the word of the header.
        QTest::newRow("huge array") << hex("09 ffffffff 01") + QByteArray(2'000'000, 1);
        QTest::newRow("huge traits") << hex("0a fffffff3 01") + QByteArray(2'000'000, 1);
        QTest::newRow("deep arrays") << hex("090301").repeated(100'000) + hex("01");
        QTest::newRow("deep externalizables")
            << hex("0a07094c697374") + hex("0a01").repeated(100'000) + hex("01");
        // Index 11 (16 hex, halved) is the outermost of the first 50 arrays. The bytes nest 61
        // deep, but following the reference makes it 111, so the depth of a referenced value has
        // to count.
        QTest::newRow("deep by references") << hex("090301").repeated(10) + hex("09 05 01")
                                                   + hex("090301").repeated(50) + hex("01")
                                                   + hex("090301").repeated(50) + hex("09 16");
        QTest::newRow("string out of range") << hex("06 00");
        QTest::newRow("object out of range") << hex("09 03 01 0a02");
        QTest::newRow("traits out of range") << hex("0a 01");
        QTest::newRow("array in itself") << hex("09 03 01 0900");
        QTest::newRow("object in itself") << hex("0a 0b 01 0361 0a00 01");
        QTest::newRow("unregistered alias") << hex("0a 07 0358 01");
        // These 279 bytes would unfold into 2^39 empty arrays, as each array holds the previous
        // one twice.
        QTest::newRow("reference bomb") << referenceChain(40, 2);
        // About 30 kB of input stand for 100 million characters, since each repeat is a two-byte
        // reference.
        QTest::newRow("string bomb") << write(Array(10'000, QString(10'000, 'x')));
    }

    void hostileInputIsNone()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!read(bytes));
    }

    void damagedInputIsNoneOrSound()
    {
        const QByteArray whole = write(sample);
        QCOMPARE(read(whole), sample);
        for (qsizetype size = 0; size < whole.size(); ++size)
            QVERIFY(!read(whole.first(size)));

        // The fixed seed makes a failure repeatable. Each round changes one to three bytes, and
        // odd rounds use values below 16, which hit type markers more often.
        QRandomGenerator random(1);
        for (int round = 0; round < 20'000; ++round) {
            QByteArray bytes = whole;
            for (int change = 0; change <= round % 3; ++change)
                bytes[random.bounded(bytes.size())] = char(random.bounded(round % 2 ? 16 : 256));
            if (const auto value = read(bytes))
                QVERIFY2(read(write(*value)), bytes.toHex());
        }
    }
};

QTEST_GUILESS_MAIN(AmfTest)
#include "AmfTest.moc"
