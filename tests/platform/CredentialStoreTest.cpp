/*
 * Checks that CredentialStore keeps a secret in the keyring when one serves it and in an encrypted
 * file otherwise, and that the newest secret wins when the two alternate. Most steps run a
 * separate client process, which prints the PIN it finds before it saves its arguments. So each
 * comparison shows what the previous step left behind. GnomeKeyring supplies a real daemon, and
 * TemporaryStorage the directory for the files.
 */
#include "platform/credentials/CredentialStore.h"
#include "platform/Directories.h"
#include "support/Files.h"
#include "support/desktop/PrivateBus.h"
#include "support/desktop/TemporaryStorage.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTest>

#include <csignal>

using namespace velk;
using namespace velk::test;

namespace {

QString credentialsPath(const QString &name)
{
    return Directories::storage().filePath("credentials/" + name);
}

/// Runs a client that saves `pins`, and gives the PIN that it found at its start.
QString runClient(const QStringList &pins = {})
{
    QProcess client;
    client.start(VELK_CREDENTIAL_CLIENT, pins);
    const bool ended = client.waitForFinished(20'000); // sooner than D-Bus gives up by itself
    const QString errors = client.readAllStandardError();
    // Any output on stderr counts as a failure, even with exit code 0. The returned text matches
    // no expected PIN, so the caller's comparison fails and shows it.
    if (!ended || client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0 || !errors.isEmpty())
        return "failed: " + errors;
    return client.readAllStandardOutput();
}

/// A real, unlocked keyring on a bus of its own.
class GnomeKeyring
{
public:
    GnomeKeyring()
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        // With these directories moved, the daemon does not touch the keyring of the user who runs
        // the tests.
        for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(name, m_home.path());
        m_daemon.setProcessEnvironment(environment);
        m_daemon.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        m_daemon.write("login password");
        // The daemon reads the password up to the end of its input, so the channel has to be
        // closed.
        m_daemon.closeWriteChannel();
        // The daemon is ready once the default collection is the login one, which the password has
        // unlocked.
        if (!QTest::qWaitFor(
                [this] { return call("ReadAlias", "default").arguments() == QVariantList{login()}; }, 30'000))
            qFatal("gnome-keyring-daemon did not start: %s", m_daemon.readAllStandardError().constData());
    }

    ~GnomeKeyring()
    {
        // A kill also ends a daemon that freeze() has stopped, where a polite request would stay
        // pending.
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    void lock() { call("Lock", QVariant::fromValue(QList{login().value<QDBusObjectPath>()})); }
    // A stopped daemon keeps its name on the bus but answers nothing, so a caller has to give up
    // by itself.
    void freeze() { kill(pid_t(m_daemon.processId()), SIGSTOP); }

private:
    static QVariant login()
    {
        return QVariant::fromValue(QDBusObjectPath("/org/freedesktop/secrets/collection/login"));
    }

    QDBusMessage call(const QString &method, const QVariant &argument)
    {
        return m_bus.connection().call(
            QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                           "org.freedesktop.Secret.Service", method)
            << argument);
    }

    // The order matters: the bus and the home directory must exist before the daemon starts and
    // are destroyed after it.
    PrivateBus m_bus;
    QTemporaryDir m_home;
    QProcess m_daemon;
};

} // namespace

class CredentialStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutAKeyringSecretsAreEncrypted()
    {
        const TemporaryStorage storage;
        QCOMPARE(runClient({"pin-ä-1"}), "none");
        const QByteArray first = readFile(credentialsPath("pin.secret"));
        QVERIFY(!storage.reveals("pin-ä-1"));
        // The empty name stands for the credentials directory itself.
        for (const char *name : {"", "key", "pin.secret"})
            QVERIFY2(isOwnerOnly(credentialsPath(name)), name);

        const PrivateBus busWithoutKeyring;
        // The last PIN saved equals the first, so equal file contents would mean that the
        // encryption repeated itself.
        QCOMPARE(runClient({"pin-2", "pin-ä-1"}), "pin-ä-1");
        QVERIFY2(readFile(credentialsPath("pin.secret")) != first, "the nonce was used again");
        // Saving an empty PIN removes the stored one, as the next run shows.
        QCOMPARE(runClient({""}), "pin-ä-1");
        QCOMPARE(runClient(), "none");
    }

    void aChangedFileIsNoSecret()
    {
        const TemporaryStorage storage;
        CredentialStore store(Directories::storage());
        QVERIFY(store.write("pin", "1234") && store.write("other", "5678"));
        const QString path = credentialsPath("pin.secret");
        const QByteArray sound = readFile(path);

        for (qsizetype i = 0; i < sound.size(); ++i) {
            // At each position the file is tried once with the lowest bit flipped and once cut off
            // there, beginning with an empty file.
            for (const QByteArray &changed :
                 {QByteArray(sound).replace(i, 1, QByteArray(1, sound[i] ^ 1)), sound.first(i)}) {
                writeFile(path, changed);
                QCOMPARE(store.read("pin"), std::nullopt);
            }
        }
        // This file is intact and uses the same key, but belongs to another name, so a secret has
        // to be bound to its name.
        writeFile(path, readFile(credentialsPath("other.secret")));
        QCOMPARE(store.read("pin"), std::nullopt);

        // A damaged key must not block later saves.
        writeFile(credentialsPath("key"), "cut off");
        QVERIFY(store.write("pin", "4321"));
        QCOMPARE(store.read("pin"), "4321");
    }

    void theKeyringKeepsStorageDirectoriesApart()
    {
        const GnomeKeyring keyring;
        const TemporaryStorage storage;
        QCOMPARE(runClient({"first"}), "none");
        QVERIFY2(!QFile::exists(credentialsPath("key")), "the keyring was not used");
        {
            // A second directory on the same keyring must neither see "first" nor overwrite it.
            const TemporaryStorage other;
            QCOMPARE(runClient({"second"}), "none");
            QCOMPARE(runClient(), "second");
        }
        QCOMPARE(runClient({""}), "first");
        QCOMPARE(runClient(), "none");
    }

    void theLatestSecretWinsWhileTheKeyringComesAndGoes()
    {
        const GnomeKeyring keyring;
        const TemporaryStorage storage;
        const auto runWithoutKeyring = [](const QStringList &pins) {
            // The client inherits this address and finds no bus. The variable lasts until the run
            // has returned.
            const ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
            return runClient(pins);
        };

        QCOMPARE(runClient({"old"}), "none");
        // This run cannot see "old", so its empty PIN must not erase it from the keyring later.
        QCOMPARE(runWithoutKeyring({""}), "none");
        QCOMPARE(runClient(), "old");

        // The file now holds "new" and the keyring still "old". The next run with the keyring must
        // prefer the file.
        QCOMPARE(runWithoutKeyring({"new"}), "none");
        QCOMPARE(runClient({"new"}), "new");
        QCOMPARE(runWithoutKeyring({}), "none"); // it has moved into the keyring
        QCOMPARE(runClient(), "new");

        // Here a newer PIN was saved and then erased, so the "new" in the keyring is out of date
        // and must not come back.
        QCOMPARE(runWithoutKeyring({"newer", ""}), "none");
        QCOMPARE(runClient(), "none");
    }

    void aKeyringThatDoesNotServeIsPassedOver_data()
    {
        QTest::addColumn<bool>("frozen");
        QTest::newRow("locked") << false;
        QTest::newRow("frozen") << true;
    }

    void aKeyringThatDoesNotServeIsPassedOver()
    {
        QFETCH(bool, frozen);
        GnomeKeyring keyring;
        const TemporaryStorage storage;
        QCOMPARE(runClient({"old"}), "none");

        frozen ? keyring.freeze() : keyring.lock();
        // "old" is out of reach, so the client finds none and saves to the file. It must finish
        // within the time limit of runClient(), even with a frozen keyring.
        QCOMPARE(runClient({"new"}), "none");
        QCOMPARE(runClient(), "new");
    }
};

QTEST_GUILESS_MAIN(CredentialStoreTest)
#include "CredentialStoreTest.moc"
