/*
 * Checks the client's texts from the shipped files to the updates that it fetches from a server.
 * One test compares the keys named in the sources with those in the shipped languages; the others
 * write language files or let the simulated hotel serve them, then look texts up. The update()
 * helper starts a download, waits for its event and returns the errors, so a list with one empty
 * error means one event and success.
 */
#include "platform/Directories.h"
#include "soap/ServiceFault.h"
#include "support/Files.h"
#include "support/client/Handheld.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>

using namespace velk;
using namespace velk::test;

class LocalisationTest : public QObject
{
    Q_OBJECT

private:
    static Localisation &strings() { return Localisation::getInstance(); }
    // A line of a language file is the base64 of its key=text.
    static Text line(const QString &text) { return QString(text.toUtf8().toBase64()); }

    /// Runs an update to its end, and gives the error of each event that it dispatched.
    static QList<std::optional<Error>> update(Handheld &h)
    {
        QObject listener;
        QList<std::optional<Error>> errors;
        strings().addEventListener<UpdateLanguagesEvent>(
            UpdateLanguagesEvent::EVENT_DONE, &listener,
            [&](const auto &event) { errors.append(event.error); });
        // The second call is made while the first update runs, and must be refused with -1. If
        // either returns something else, nothing is waited for and the list normally stays empty,
        // which fails the caller's check.
        if (strings().updateLanguages() == 0 && strings().updateLanguages() == -1)
            h.waitUntil([&] { return !errors.isEmpty(); }, "the update");
        h.settle();
        return errors;
    }

    static QSet<QString> keysInTheSources()
    {
        // Finds quoted words joined by dots that begin in lower case, such as "login.title". The
        // second expression drops those that are file or bus names, such as
        // "org.freedesktop.Notifications".
        const QRegularExpression literal("\"([a-z]+(\\.\\w+)+)\"");
        const QRegularExpression notAKey(
            "^views\\.|\\.(h|ini|key|secret|desktop|freedesktop|kde|canonical)\\b");
        QSet<QString> keys;
        for (QDirIterator files(VELK_SOURCES, {"*.h", "*.cpp", "*.qml"}, QDir::Files,
                                QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            file.open(QFile::ReadOnly);
            for (const auto &match : literal.globalMatch(QString::fromUtf8(file.readAll()))) {
                if (!match.captured(1).contains(notAKey))
                    keys.insert(match.captured(1).toLower());
            }
        }
        return keys;
    }

private slots:
    void everyKeyHasATextInBothLanguages()
    {
        const AvailableClasses registry;
        QSet<QString> keys = keysInTheSources();
        // These are put together at run time.
        QVERIFY(keys.remove("room.status"));
        // The sources hold only the prefix, which is no key itself, so it is replaced by
        // room.status0 to room.status9.
        for (int status = 0; status < 10; ++status)
            keys.insert("room.status" + QString::number(status));
        for (const QString code : {ServiceFault::Unreachable, ServiceFault::Insecure, ServiceFault::NoReply,
                                   ServiceFault::Timeout, ServiceFault::Undecodable})
            keys.insert("velk.fault." + code.toLower());

        for (const char *language : {"EN", "DE"}) {
            const auto texts = LanguageFile::read(Directories::installation(), language).value();
            const QSet<QString> shipped(texts.keyBegin(), texts.keyEnd());
            // Compared both ways: first the keys that lack a text, then the texts that no source
            // names. As lists, a failure can print them.
            QCOMPARE((keys - shipped).values(), QStringList());
            QCOMPARE((shipped - keys).values(), QStringList());
            QVERIFY(!texts.values().contains(""));
        }
    }

    void lookup()
    {
        Handheld h;
        h.start();
        // There is no French file yet, so the key comes back as it was given, with its ampersand.
        QCOMPARE(strings().getTextLang("fr", "&a.b"), "&a.b");
        // The later a.b replaces the earlier, and only the first equals sign divides key from
        // text. The line that is not base64 ends the reading: what stands before it counts,
        // a.after does not.
        QVERIFY(LanguageFile::write(Directories::storage(), "FR",
                                    {line("a.b=old"), line("a.b=x=y+1"), line("a.amp=&&é"), line("a.empty="),
                                     line("A.Capital=no"), "not base64!", line("a.after=no")}));
        h.app().settings.language = "fr";

        // The key asked for is matched in any case, but a key written with capitals in the file is
        // not found, as A.Capital shows below.
        QCOMPARE(strings().getText("A.B"), "x=y+1");
        QCOMPARE(strings().getText("a.amp"), "&é");
        QCOMPARE(strings().getText("a.empty"), "");
        QCOMPARE(strings().getText("A.Capital"), "A.Capital");
        QCOMPARE(strings().getText("&a.after"), "a.after");
        QCOMPARE(strings().dateTimeFormat(), "yyyy/MM/dd HH:mm:ss");
        QCOMPARE(strings().getText("velk.action.search"), "Search"); // a server's files lack the client's own
    }

    void copyingTheShippedLanguagesReportsOnlyRealFailures()
    {
        const TemporaryStorage storage;
        const QTemporaryDir installation;
        const QDir shipped(installation.path());
        // A missing lang directory is a failure, an empty one is not.
        QVERIFY(!LanguageFile::copyAll(shipped, Directories::storage()));
        QVERIFY(shipped.mkdir("lang"));
        QVERIFY(LanguageFile::copyAll(shipped, Directories::storage()));

        QVERIFY(LanguageFile::write(shipped, "EN", {line("a.b=c")}));
        writeFile(shipped.filePath("lang/DE.lang"), "damaged");
        // The damaged file makes the whole copy report failure, yet the good one still arrives.
        QVERIFY(!LanguageFile::copyAll(shipped, Directories::storage()));
        QCOMPARE(LanguageFile::languages(Directories::storage()), QStringList{"EN"});
    }

    void anUpdateStoresEveryLanguageUnderItsUpperCaseCode()
    {
        Handheld h;
        h.hotel.data().languages = {{"fr", {"login.title=Entrer"}}, {"EN", {"login.title=Enter"}}};
        h.start();
        QCOMPARE(update(h), QList<std::optional<Error>>(1));
        QCOMPARE(strings().getLanguages(), QStringList({"DE", "EN", "FR"}));
        QCOMPARE(strings().getTextLang("fr", "login.title"), "Entrer");
        QCOMPARE(strings().getText("login.title"), "Log in"); // in use, so unchanged until the next start
        h.restart();
        QCOMPARE(strings().getText("login.title"), "Enter");

        // A server that offers no languages is no error.
        h.hotel.data().languages.clear();
        QCOMPARE(update(h), QList<std::optional<Error>>(1));
    }

    void anUpdateReportsItsFirstFailure()
    {
        Handheld h;
        h.hotel.data().languages = {{"DE", {"a.b=c"}}, {"FR", {"a.b=c"}}};
        h.start();

        // Fails at the list of languages, before a file is asked for, so the first getLanguageFile
        // call on record belongs to the next update.
        h.hotel.failNext("getLanguages", demo::Mishap::Unauthorized);
        QCOMPARE(update(h), QList<std::optional<Error>>{Error({"Authentication required", 401})});

        h.hotel.answerNext("getLanguageFile", demo::Value::nil());
        QVERIFY(update(h).value(0));
        // The order of the languages is not assumed: the recorded call tells which one got the
        // empty answer. That one has no text, while the other is stored despite the error.
        const QString failed = h.hotel.callsOf("getLanguageFile").value(0).value(0);
        QCOMPARE(strings().getTextLang(failed, "a.b"), "a.b");
        QCOMPARE(strings().getTextLang(failed == "DE" ? "FR" : "DE", "a.b"), "c");
    }

    void aLanguageNameIsNeverAPath()
    {
        Handheld h;
        h.start();
        const auto files = [] {
            QSet<QString> paths;
            // Walks the whole data home and not just the storage directory, so that a file which
            // climbed out by ../ would show as well.
            for (QDirIterator i(qgetenv("XDG_DATA_HOME"), QDir::Files | QDir::Hidden,
                                QDirIterator::Subdirectories);
                 i.hasNext();)
                paths.insert(i.next());
            return paths;
        };
        const auto before = files();
        // An empty name, climbing paths, a leading dot, both kinds of slash, a colon and a tab.
        // Each must end in an error and leave the set of files as it was.
        for (const char *name : {"", "../x", "../../x", ".x", "a/b", "a\\b", "c:x", "a\tb"}) {
            h.hotel.data().languages = {{name, {"a.b=c"}}};
            QVERIFY2(update(h).value(0), name);
            QCOMPARE(files(), before);
        }
    }
};

QTEST_MAIN(LocalisationTest)
#include "LocalisationTest.moc"
