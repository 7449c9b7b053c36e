/*
 * Checks the helper functions for texts, numbers, dates, addresses and items, and with them the
 * cached lists and the display scale. Tests with many cases take them from a _data slot of the
 * same name. Several set fields of the shared Device::current() before the call, and those that
 * touch files first create a TemporaryStorage, so that reads and writes stay in a directory of
 * their own.
 */
#include "util/Helper.h"
#include "platform/Device.h"
#include "support/desktop/TemporaryStorage.h"
#include "util/CachedLists.h"
#include "util/Constants.h"
#include "util/StringTokenizer.h"
#include "util/VelkDensityUtil.h"
#include "util/VelkSystemManager.h"

#include <QQuickItem>
#include <QTest>

using namespace velk;

class HelperTest : public QObject
{
    Q_OBJECT

private slots:
    void insertTexts_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<Text>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in order") << "&$2 then $1, $1" << Text("a;b;c") << "b then a, a";
        // $2 and $3 have no argument and are removed, which leaves three spaces. As the pattern
        // has no $4, the removal ends there and $5 stays.
        QTest::newRow("too few") << "$1 $2 $3 $5" << Text("a") << "a   $5";
        QTest::newRow("none") << "$1-$2" << Text() << "-";
        QTest::newRow("a gap stops the removal") << "$2" << Text() << "$2";
        QTest::newRow("empty piece") << "[$1]" << Text("") << "[]";
        // Arguments go in one after the other, so $1 brings in <$2>, and the second argument then
        // fills that.
        QTest::newRow("brought in") << "$1" << Text("<$2>;x") << "<x>";
        // Read as $1 followed by a zero, not as a tenth placeholder.
        QTest::newRow("ten") << "$10" << Text("a") << "a0";
    }

    void insertTexts()
    {
        QFETCH(QString, pattern);
        QFETCH(Text, arguments);
        QTEST(Helper::insertTexts(pattern, arguments), "expected");
    }

    void placeholdersThatMultiplyStayBounded()
    {
        // Piece one is $2 a hundred times, piece two $3 a hundred times, and so on up to $9.
        // Unchecked, the text would have 200 characters after the first step, 20,000 after the
        // second and 2,000,000 after the third, and end with 100^8 placeholders.
        QStringList pieces;
        for (int next = 2; next < 10; ++next)
            pieces.append(QString("$%1").arg(next).repeated(100));
        QVERIFY(Helper::insertTexts("$1", pieces.join(';')).size() < 1'000'000);
    }

    void texts()
    {
        QCOMPARE(Helper::normText("&&x"), "&x");
        QCOMPARE(Helper::replace({}, "a", "b"), Text());
        // The line break inside the base64 is skipped: w6Q9 gives ä=, and Yg== gives b. Input that
        // is not base64 gives a null text, not an empty one.
        QCOMPARE(Helper::decodeBase64("w6Q9\r\nYg=="), Text("ä=b"));
        QCOMPARE(Helper::decodeBase64("not base64!"), Text());

        auto name = std::make_shared<OfPersonName>();
        name->salutation = "Dr";
        name->firstName = "Ann";
        // A middle name of mere white space must not leave a double space in the result, and the
        // title is left out.
        name->middleName = " \t";
        name->lastName = "Brown";
        name->title = "Prof";
        QCOMPARE(Helper::getPersonName(name), Text("Dr Ann Brown"));

        // A separator at the end is followed by one more token, which is empty; only the null
        // after it means the end.
        StringTokenizer tokens("a,", ",");
        QCOMPARE(tokens.nextToken(), Text("a"));
        QCOMPARE(tokens.nextToken(), Text(""));
        QCOMPARE(tokens.nextToken(), Text());
    }

    void numbers()
    {
        // A lone space counts as numeric, though the empty text below does not.
        for (const char *text : {" 12 ", "-1.5e3", ".5", "0x1F", "-Infinity", " "})
            QVERIFY2(Helper::isNumeric(text), text);
        for (const char *text : {"", "abc", "1,5", "nan", "inf", "0x", "1 2"})
            QVERIFY2(!Helper::isNumeric(text), text);
        // This is 2^62 + 1, which a double would round to 2^62, so the id must not pass through
        // floating point. A fraction gives null and is not cut to 17.
        QCOMPARE(Helper::toId("4611686018427387905"), Long(4611686018427387905));
        QCOMPARE(Helper::toId("17.5"), Long());
    }

    void datesFollowTheServersPattern_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // 2026-01-02 03:19:05 UTC, a Friday: 09:04 in Kathmandu, which is 5:45 ahead.
        QTest::newRow("short fields") << QByteArray("Asia/Kathmandu") << "en_US"
                                      << "d.M.yy H:mm"
                                      << "2.1.26 9:04";
        // Two quotes within a quoted part stand for one, and the quoted d stays a letter while the
        // next becomes the day.
        QTest::newRow("quotes") << QByteArray("Asia/Kathmandu") << "en_US"
                                << "h 'o''clock' a, 'd'd"
                                << "9 o'clock AM, d2";
        QTest::newRow("names") << QByteArray("Asia/Kathmandu") << "en_US"
                               << "EEEE d MMM"
                               << "Friday 2 Jan";
        QTest::newRow("names of the language") << QByteArray("Europe/Berlin") << "de_DE"
                                               << "EEEE, d. MMMM HH:mm"
                                               << "Freitag, 2. Januar 04:19";
        // 03:19:05 less 3:30 is 23:49:05 on the day before.
        QTest::newRow("a zone that is an offset") << QByteArray("UTC-03:30") << "en_US"
                                                  << "HH:mm:ss"
                                                  << "23:49:05";
        // A refused pattern is not filled in partly: the whole date takes a fixed form instead.
        QTest::newRow("refused") << QByteArray("Asia/Kathmandu") << "en_US"
                                 << "dd.MM.yyyy at HH:mm"
                                 << "2026/01/02 09:04:05";
    }

    void datesFollowTheServersPattern()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, locale);
        QFETCH(QString, pattern);
        Device::current().timeZone = QTimeZone(zone);
        Device::current().locale = QLocale(locale);
        const QDateTime date({2026, 1, 2}, {3, 19, 5}, Qt::UTC);
        QTEST(Helper::formatDateTime(date, pattern), "expected");
        QCOMPARE(Helper::formatDateTime({}, "yyyy"), "");
    }

    void theLocalAddressIsOneThatTheServerCanReach()
    {
        // None of these will do, so the result is null, although the second has an ordinary IPv4
        // address.
        QList<NetworkInterface> interfaces{{true, true, {QHostAddress("127.0.0.1")}},
                                           {false, false, {QHostAddress("192.0.2.1")}},
                                           {true, false, {QHostAddress("fe80::1")}}};
        // Captures the list by reference, so the interface appended below is seen by the next
        // call. Its IPv6 address comes first and must be passed over.
        Device::current().networkInterfaces = [&] { return interfaces; };
        QCOMPARE(Helper::getLocalIpAddress(), Text());
        interfaces.append({true, false, {QHostAddress("fe80::2"), QHostAddress("192.0.2.2")}});
        QCOMPARE(Helper::getLocalIpAddress(), Text("192.0.2.2"));
    }

    void findChildGoesDepthFirst()
    {
        // The root is declared first and so destroyed last, after its children have detached
        // themselves. The grandchild must be found before the second child, which is nearer to the
        // root but comes later.
        QQuickItem root, first(&root), grandchild(&first), second(&root);
        grandchild.setObjectName("x");
        second.setObjectName("x");
        QCOMPARE(Helper::findChild(&root, "x"), &grandchild);
    }

    void cachedListsSurviveTheirFiles()
    {
        const test::TemporaryStorage storage;
        QVERIFY(CachedLists::loadLocations().isEmpty());
        // Four texts make an entry. The first four give a bookable one without a status; the two
        // left over give a short one, which is not bookable.
        QVERIFY(CachedLists::saveLocations({"101", "9101", std::nullopt, "TRUE", "Spa", "9900"}));
        const auto entries = LocationEntry::fromTexts(CachedLists::loadLocations());
        QCOMPARE(entries.size(), 2);
        QVERIFY(entries[0].bookable && !entries[0].roomStatusCode);
        QVERIFY(!entries[1].bookable && entries[1].roomId == "9900");

        OfPMSArticle article;
        article.articleName = "Tonic";
        article.articleNumber = 7001;
        article.id = 4611686018427387905;
        QVERIFY(CachedLists::saveArticles({article}));
        const OfPMSArticle read = CachedLists::loadArticles().value(0);
        QVERIFY(read.articleName == "Tonic" && !read.articleCode && read.articleNumber == 7001);
        QCOMPARE(read.id, article.id);

        // A readable file with the wrong contents gives an empty list.
        QVERIFY(Helper::saveArray({1, "foreign"}, Constants::pmsArticlesFileName));
        QVERIFY(CachedLists::loadArticles().isEmpty());
    }

    void scale_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("density");
        // The pairs stand on both sides of each step, such as 199 and 200.
        for (const auto &[dpi, density] : {std::pair{96, 160},
                                           {199, 160},
                                           {200, 240},
                                           {280, 240},
                                           {281, 320},
                                           {399, 320},
                                           {400, 400},
                                           {479, 400},
                                           {480, 480},
                                           {900, 480}})
            QTest::addRow("%d dpi", dpi) << "Linux" << dpi << density;
        // Here the system overrides the dpi, as 96 alone would give 160.
        QTest::newRow("large iPad") << "iPad OS 9.1" << 96 << 640;
        QTest::newRow("that Mac") << "Mac OS 10.6.5" << 96 << 320;
    }

    void scale()
    {
        QFETCH(QString, os);
        QFETCH(int, dpi);
        QFETCH(int, density);
        const test::TemporaryStorage storage;
        Device::current().os = os;
        Device::current().screenDpi = dpi;
        Device::current().screenResolution = {1536, 2048};
        AppSettings settings;
        settings.customAppScale = 150;
        // Has to be stored before the scale is asked for. At 96 dpi the result is 160 / 240 * 1.5
        // = 1, and at 480 dpi it is 3.
        QVERIFY(SettingsFile::write(settings));
        QCOMPARE(VelkSystemManager().densityScale(), density / 240.0 * 1.5);
    }
};

QTEST_MAIN(HelperTest)
#include "HelperTest.moc"
