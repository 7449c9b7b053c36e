/*
 * Checks the parts that depend on the machine: object files and their permissions, the deployment
 * file, the screen and the network interfaces. File tests work in a temporary directory and
 * compare what is read back with what was written. The screen test relies on initMain(), which
 * prepares the scale factor and takes a first measurement before there is an application object.
 */
#include "platform/Deployment.h"
#include "platform/Device.h"
#include "platform/Directories.h"
#include "platform/ObjectFile.h"
#include "support/Files.h"
#include "support/desktop/TemporaryStorage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using namespace velk;
using namespace velk::ObjectFile;
using namespace velk::test;

/// The client's files, and what it learns of the machine.
class SystemTest : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application. Later would be too late for the
    // scale factor, and detect() could no longer be seen without an application.
    static void initMain()
    {
        qputenv("QT_SCALE_FACTOR", "2");
        s_withoutApplication = Device::detect();
    }

private:
    static inline Device s_withoutApplication;

private slots:
    void objectFilesArePrivate()
    {
        const TemporaryStorage storage;
        const QDir directory = Directories::storage();
        const QString path = directory.filePath("lang/EN.lang");
        QCOMPARE(directory.path(), qEnvironmentVariable("XDG_DATA_HOME") + "/velk-mobile");
        // A missing file and a directory both give no value.
        QVERIFY(!readObjectFromFile(path));
        QVERIFY(!readObjectFromFile(directory.path()));

        QVERIFY(writeObjectToFile(amf::Array(40'000, "Room"), path));
        // The file is opened up to others on purpose, so the next write has to restore its
        // permissions. That write is also far shorter, and nothing of the old content may remain.
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOther));
        QVERIFY(writeObjectToFile(amf::Array(), path));
        QCOMPARE(readObjectFromFile(path), amf::Value(amf::Array()));
        for (const QString &entry : {directory.path(), directory.filePath("lang"), path})
            QVERIFY2(isOwnerOnly(entry), qPrintable(entry));
    }

    void aFailedWriteLeavesThePreviousFile()
    {
        const TemporaryStorage storage;
        const QString path = Directories::storage().filePath("list.bin");
        QVERIFY(writeObjectToFile("previous", path));

        // The first write fails because the alias is not registered, the second because its parent
        // is a file.
        QVERIFY(!writeObjectToFile(amf::Externalizable("Unregistered", {}), path));
        QVERIFY(!writeObjectToFile("below a file", path + "/list.bin"));

        // The disk is full after 100 bytes.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered, so the process may raise it again. With SIGXFSZ ignored,
        // a write beyond the limit fails instead of ending the process.
        const rlimit full{100, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        // The result is checked after the limit is restored, since a failing QVERIFY would return
        // at once and leave the limit on for later tests.
        const bool written = writeObjectToFile(QString(200, 'x'), path);
        setrlimit(RLIMIT_FSIZE, &usual);

        QVERIFY(!written);
        QCOMPARE(readObjectFromFile(path), amf::Value("previous"));
        // Hidden files are listed too, so a leftover temporary file would show up.
        QCOMPARE(Directories::storage().entryList(QDir::Files | QDir::Hidden), QStringList{"list.bin"});
    }

    void deploymentValuesAreTakenAsTheyStand()
    {
        const QTemporaryDir installation;
        // Outer spaces, the byte order mark and CR are dropped, but quotes, backslashes, %20, a
        // leading @ and the zeros of 00123 stay. A ; or # starts a comment only at the start of a
        // line, and the pin of another section is ignored.
        writeFile(
            installation.filePath("deployment.ini"),
            "\xef\xbb\xbf[service-account]\r\nuser = hotel \r\npassword=\"a,b;c\\n#=ü%20\r\n;password=old\r\n"
            "[namespaces]\ntransfer-object=urn:t\ndomain=urn:d\n[settings]\npin=00123\n# pin=1\n"
            "[maker]\ncompany=@Maker, Inc.\nurl=https://example.org/?a=1;b=2#top\n[other]\npin=9");
        QCOMPARE(Deployment::read(installation.path()),
                 (Deployment{"hotel", "\"a,b;c\\n#=ü%20", "urn:t", "urn:d", "00123", "@Maker, Inc.",
                             "https://example.org/?a=1;b=2#top"}));
    }

    void deploymentFallsBackOnTheShippedDefaults()
    {
        const QTemporaryDir installation;
        QCOMPARE(Deployment::read(installation.path()), Deployment());
        // An unclosed section, an empty value and a key without = must each leave the default in
        // place.
        writeFile(installation.filePath("deployment.ini"), "[\n[namespaces]\ndomain=\ntransfer-object\n");
        QCOMPARE(Deployment::read(installation.path()), Deployment());

        QVERIFY(QFile::exists(VELK_SHARE_DIR "/deployment.ini"));
        // The shipped file and the defaults in the code have to agree, so a change to one needs
        // the same change in the other.
        QCOMPARE(Deployment::read(QDir(VELK_SHARE_DIR)), Deployment());
    }

    void theScreenIsMeasuredInPhysicalPixels()
    {
        QCOMPARE(s_withoutApplication.screenDpi, 96);
        QVERIFY(s_withoutApplication.screenResolution.isEmpty());

        // The offscreen platform has 800 by 800 pixels at 100 DPI.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(400, 400));
        // With a scale factor of 2, Qt reports 400 logical pixels, and 400 * 2 gives the physical
        // 800.
        QCOMPARE(Device::detect().screenResolution, QSize(800, 800));
        QCOMPARE(qRound(Device::detect().screenDpi), 100);
    }

    void theLoopbackInterfaceIsMarked()
    {
        QVERIFY(
            std::ranges::any_of(Device::detect().networkInterfaces(), [](const NetworkInterface &interface) {
                return interface.active && interface.loopback
                       && interface.addresses.contains(QHostAddress("127.0.0.1"));
            }));
    }
};

QTEST_MAIN(SystemTest)
#include "SystemTest.moc"
