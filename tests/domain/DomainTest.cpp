/*
 * Checks that settings survive a trip through SettingsFile, and that User::setUser fills a user
 * from a positional reply. The settings tests begin with a TemporaryStorage, as SettingsFile and
 * storagePath() work in the directory that Directories::storage() gives. SettingsFile::write()
 * saves in the normal way, while store() puts a raw AMF value in the same file to stand for an
 * old, foreign or damaged record. Passwords are looked for on disk as well, since they belong in
 * the credentials directory and not in the record.
 */
#include "domain/SettingsFile.h"
#include "domain/User.h"
#include "platform/Directories.h"
#include "platform/ObjectFile.h"
#include "support/desktop/TemporaryStorage.h"

#include <QTest>

using namespace velk;
using namespace velk::test;

namespace {

QString storagePath(const QString &name)
{
    return Directories::storage().filePath(name);
}

bool store(const amf::Value &value)
{
    return ObjectFile::writeObjectToFile(value, storagePath(SettingsFile::fileName));
}

// Both passwords begin with "secret-", so one search of the storage covers them. The time ends in
// 123 ms, so a format that kept whole seconds would fail the comparison.
const AppSettings changed{.server = "hotel",
                          .port = "443",
                          .username = "anna",
                          .password = "secret-pin",
                          .language = "DE",
                          .refreshPeriod = 15,
                          .loadNull = false,
                          .rememberUser = true,
                          .keepLoggedIn = true,
                          .secureConnection = true,
                          .forceServicesAuth = false,
                          .servicesUsername = "service",
                          .servicesPassword = "secret-password",
                          .customAppScale = 120,
                          .locationSearchDefKeyboard = 1,
                          .broadbandMode = true,
                          .roomStatsEnabled = true,
                          .minibarPostingType = 1,
                          .minibarGuestModeIdentType = 1,
                          .lastFilesRefreshTime = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123)};

} // namespace

class DomainTest : public QObject
{
    Q_OBJECT

private slots:
    void settingsComeBackAndNoFileRevealsASecret()
    {
        const TemporaryStorage storage;
        AppSettings firstStart = changed;
        // This flag is saved as true and expected back as false, so it must not survive the trip.
        firstStart.loadNull = true;
        QVERIFY(SettingsFile::write(firstStart));

        QVERIFY(SettingsFile::holdsRecord());
        QCOMPARE(SettingsFile::read(), changed);
        // Finding the plain user name proves that the search sees the saved record. Without it,
        // the next check would also pass on an empty directory.
        QVERIFY(storage.reveals("anna"));
        QVERIFY(!storage.reveals("secret-"));

        // Saving defaults over a full record must clear the stored passwords too, or read() would
        // bring them back.
        QVERIFY(SettingsFile::write({}));
        QCOMPARE(SettingsFile::read(), AppSettings());
    }

    void anythingButASettingsRecordIsAFirstStart()
    {
        const TemporaryStorage storage;
        QVERIFY(!SettingsFile::read());
        QCOMPARE(SettingsFile::readDensityScale(), 100);
        // Reading must not leave a file behind.
        QVERIFY(Directories::storage().isEmpty());

        // The last value has a usable member but no class name, so it is the class name that makes
        // read() refuse it.
        for (const amf::Value &other :
             amf::Array{"text", amf::Array(), amf::Object{"", {{"server", "hotel"}}}}) {
            QVERIFY(store(other));
            QVERIFY(!SettingsFile::read());
            QVERIFY(!SettingsFile::holdsRecord());
        }
    }

    void unusableMembersKeepTheirDefaults()
    {
        const TemporaryStorage storage;
        // Each member fails in its own way: null, a wrong type, a number out of range, NaN, a zero
        // scale, an invalid date, an unknown name. The record as a whole must still be accepted,
        // with defaults in their place.
        QVERIFY(store(amf::Object{"AppSettings",
                                  {{"server", {}},
                                   {"port", 80},
                                   {"forceServicesAuth", "no"},
                                   {"refreshPeriod", 1e12},
                                   {"minibarPostingType", qQNaN()},
                                   {"customAppScale", 0},
                                   {"lastFilesRefreshTime", QDateTime()},
                                   {"unknown", true}}}));
        QCOMPARE(SettingsFile::read(), AppSettings());
    }

    void theScaleIsAnyFinitePositiveNumber()
    {
        const TemporaryStorage storage;
        // A refused value gives 100, the same as having no file. The text "120" is not converted,
        // and 12.5 keeps its fraction.
        const std::pair<amf::Value, double> cases[] = {{120, 120},    {12.5, 12.5},   {0, 100},    {-50, 100},
                                                       {qInf(), 100}, {qQNaN(), 100}, {"120", 100}};
        for (const auto &[stored, scale] : cases) {
            // This record has no class name, which read() would refuse, yet readDensityScale()
            // takes the scale from it.
            QVERIFY(store(amf::Object{"", {{"customAppScale", stored}}}));
            QCOMPARE(SettingsFile::readDensityScale(), scale);
        }
    }

    void aSecretInTheClearMovesAtTheFirstSaveThatWorks()
    {
        const TemporaryStorage storage;
        const amf::Object older{"AppSettings", {{"password", "secret-pin"}}};
        QVERIFY(store(older));
        AppSettings settings = SettingsFile::read().value();

        // A plain file where the credentials directory belongs makes it impossible to store a
        // secret. The save must then fail and leave the clear password in the record, as that is
        // its sole copy.
        QFile obstacle(storagePath("credentials"));
        QVERIFY(obstacle.open(QIODevice::WriteOnly));
        QVERIFY(!SettingsFile::write(settings));
        QCOMPARE(SettingsFile::read()->password, "secret-pin");

        QVERIFY(obstacle.remove());
        QVERIFY(SettingsFile::write(settings));
        QVERIFY(!storage.reveals("secret-pin"));
        QCOMPARE(SettingsFile::read()->password, "secret-pin");

        settings.password = "protected";
        // Now the store holds "protected" and the record again holds "secret-pin" in the clear.
        // The stored secret must win.
        QVERIFY(SettingsFile::write(settings) && store(older));
        QCOMPARE(SettingsFile::read()->password, "protected");
    }

    void aSaveKeepsTheSecretsThatCouldNotBeRead()
    {
        const TemporaryStorage storage;
        QVERIFY(SettingsFile::write(changed));
        // Without its key the stored secret cannot be decrypted, so the password reads as empty.
        QVERIFY(QFile::rename(storagePath("credentials/key"), storagePath("away")));
        const AppSettings settings = SettingsFile::read().value();
        QCOMPARE(settings.password, "");

        QVERIFY(QFile::rename(storagePath("away"), storagePath("credentials/key")));
        // The key is back by now, but these settings still carry the empty password from the
        // failed read. Saving them must not count as erasing the secret.
        QVERIFY(SettingsFile::write(settings));
        QCOMPARE(SettingsFile::read(), changed);
    }

    void aUserTakesWhatTheReplyHas()
    {
        using Reply = QList<std::optional<QString>>;
        QCOMPARE(User::setUser(std::nullopt), std::nullopt);
        // Values are taken by position. A null or missing one stays unset, which is kept distinct
        // from the empty text in third place; a sixth value is ignored.
        QCOMPARE(User::setUser(Reply{"anna", std::nullopt, ""}), (User{"anna", {}, "", {}, {}}));
        QCOMPARE(User::setUser(Reply{"anna", "1", "2", "DE", "3", "extra"}), (User{.username = "anna",
                                                                                   .userId = "1",
                                                                                   .staffId = "2",
                                                                                   .languageISOCode = "DE",
                                                                                   .personId = "3"}));
    }
};

QTEST_GUILESS_MAIN(DomainTest)
#include "DomainTest.moc"
