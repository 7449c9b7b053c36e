/*
 * Runs the chains against the demo hotel inside a Handheld and checks what each leaves behind: the
 * message box, the completion event, the login state and the calls the hotel received. The table
 * everyChain wraps each chain type in a function with one signature, so that a single loop can put
 * them all through the same failures. A test primes the hotel with failNext or answerNext, runs
 * the chain, dismisses its box and waits for the chains before it reads the outcomes. Refreshes
 * are checked separately, through their records and the cached lists.
 */
#include "chains/ChainRefreshFiles.h"
#include "chains/pdacontroller/ChainLoadMobileStrAssociations.h"
#include "chains/pdacontroller/ListChains.h"
#include "chains/pdacontroller/RunnerChains.h"
#include "chains/pdacontroller/TaskChains.h"
#include "chains/resman/ResManChains.h"
#include "chains/str/StrChains.h"
#include "platform/Directories.h"
#include "support/client/Handheld.h"
#include "util/CachedLists.h"
#include "util/Constants.h"

#include <QTest>

using namespace velk;
using namespace velk::test;
using demo::Mishap;

namespace {

/// What a completion event carried.
struct Outcome {
    // Empty when the chain completed without an error, which does not mean that it had a result.
    std::optional<Error> error;
    // Stays false for an event whose result is missing, cannot be read as a bool or reads as
    // false.
    bool hasResult = false;
};

// One chain with its type erased. The operation is the name under which the hotel is primed and
// its calls are counted, and also the key by which chainOf finds the case.
struct Case {
    const char *operation;
    std::function<void(QObject *owner, QList<Outcome> &)> run;
    QString title = "Error";
};

// Builds the case for chain type C. The chains differ in the fields they need, so compile-time
// tests set just those that C has, and no chain needs a wrapper of its own.
template <class C>
Case chain(const char *operation, const QString &title = "Error")
{
    // Captures nothing, so it can be stored in the table. The completion handler does hold the
    // list by reference, so the caller's list has to live until the chain has completed or its
    // owner is gone.
    const auto run = [](QObject *owner, QList<Outcome> &outcomes) {
        C &c = Chain::create<C>(owner, [&outcomes](const auto &event) {
            if constexpr (requires { bool(event.result); })
                outcomes.append({event.error, bool(event.result)});
            else
                outcomes.append({event.error});
        });
        // Assigning an int can compile for a string too, by way of QChar. The second condition
        // therefore passes over a staffId that wraps something with isEmpty(), which would
        // otherwise receive a single odd character instead of a number.
        if constexpr (
            requires { c.staffId = 301; } && !requires { c.staffId->isEmpty(); })
            c.staffId = 301;
        if constexpr (requires { c.taskId; })
            c.taskId = 5001;
        if constexpr (requires { c.userId; })
            c.userId = 11;
        c.execute(true);
    };
    return {operation, run, title};
}

// Each operation stands here once, as chainOf returns the first match. A new chain added to this
// table is put through every failure row without further code.
const QList<Case> everyChain{
    chain<ChainLoginRunner>("loginRunner", "Login failed"),
    chain<ChainLogoutRunner>("logoffRunner", "Login failed"),
    chain<ChainRunnerBreak>("runnerBreak", "Login failed"),
    chain<ChainGetUser>("getUser"),
    chain<ChainLoadMobileStrAssociations>("getTypes"),
    chain<ChainLoadCompensations>("getServiceRequestCompensations"),
    chain<ChainLoadSatisfactions>("getServiceRequestSatisfactions"),
    chain<ChainLoadTasks>("getOpenTasksByStaff"),
    chain<ChainNewTask>("newServiceTask"),
    chain<ChainChangeTaskStatus>("taskStatusEvent2"),
    chain<ChainChangeTaskStatus3>("taskStatusEvent3"),
    chain<ChainLoadPopups>("getPopups"),
    chain<ChainLoadLocations>("getServiceLocations"),
    chain<ChainLoadPMSArticles>("getPMSArticles"),
    chain<ChainLoadServiceOptions>("getAssignedToFieldOptions"),
    chain<ChainLoadAvailableRoomStatuses>("getAvailableRoomStatuses"),
    chain<ChainLoadLoggedOnUsers>("getUsers"),
    chain<ChainGetOfRoom>("getOfRoom"),
    chain<ChainSetRoomState>("setRoomState"),
    chain<ChainGetOccupationsByRoomId>("getOccupationsByRoom"),
    chain<ChainPostConsumption2>("postConsumption2"),
};

// The operation must be in everyChain, since the search result is dereferenced directly.
const Case &chainOf(const QString &operation)
{
    return *std::ranges::find_if(everyChain, [&](const Case &c) { return c.operation == operation; });
}

} // namespace

class ChainTest : public QObject
{
    Q_OBJECT

private:
    /// Starts a refresh, whose records will land in `records`.
    void refresh(QList<RefreshRecord> &records)
    {
        // The handler appends by reference on each event, so the list must outlive the refresh.
        Chain::create<ChainRefreshFiles>(this, [&](const auto &event) { records += event.result; }).start();
    }

private slots:
    // A row without a mishap stands for a server that cannot be reached. The text is only the
    // beginning of what follows the standard sentence in the box. The code is the HTTP status for
    // 401 and 500, 1000 for an answer that cannot be read, and 0 for the rest.
    void everyFailureEndsInItsBoxAndOneCompletion_data()
    {
        QTest::addColumn<std::optional<Mishap>>("mishap");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("refused") << std::optional<Mishap>() << "The server cannot be reached." << 0;
        QTest::newRow("401") << std::optional(Mishap::Unauthorized) << "Authentication required" << 401;
        QTest::newRow("500") << std::optional(Mishap::ServerError) << "500" << 500;
        QTest::newRow("Fault") << std::optional(Mishap::Fault) << "The hotel is out of order Try again later"
                               << 0;
        QTest::newRow("broken body") << std::optional(Mishap::BrokenBody)
                                     << "The server's answer cannot be read." << 1000;
        QTest::newRow("hang-up") << std::optional(Mishap::HangUp) << "The connection broke before" << 0;
    }

    // Takes every chain through one kind of failure, then a whole refresh through the same one.
    void everyFailureEndsInItsBoxAndOneCompletion()
    {
        QFETCH(std::optional<Mishap>, mishap);
        QFETCH(QString, text);
        QFETCH(int, code);
        Handheld h;
        h.logIn();
        // Kept from before any failure, to show at the end that a failed refresh leaves the cached
        // list as it was.
        const QList<Text> locations = CachedLists::loadLocations();
        // This has to follow the login, which still needs the hotel.
        if (!mishap) {
            h.hotel.close();
            h.app().settings.server = "localhost"; // to which no connection is open
        }

        for (const Case &c : everyChain) {
            if (mishap)
                h.hotel.failNext(c.operation, *mishap);
            QList<Outcome> outcomes;
            c.run(this, outcomes);
            const QStringList box = h.box();
            QVERIFY2(box[0] == c.title && box[1].startsWith("Something went wrong.\r\n\r\n" + text)
                         && !box[1].endsWith(' '), // no blank where a fault has no detail
                     qPrintable(box[1]));
            // The chain must not complete while its box is open: the outcome is expected only
            // after the tap on OK.
            QVERIFY2(outcomes.isEmpty() && h.boxCount() == 1, c.operation);
            h.tap("btnOk");
            h.waitForChains();
            QVERIFY2(outcomes.size() == 1 && outcomes[0].error && !outcomes[0].hasResult, c.operation);
            QCOMPARE(outcomes[0].error->code, code);
            // One call under a mishap means that the chain does not try again by itself. With the
            // hotel closed, nothing arrives to be counted.
            QCOMPARE(h.hotel.callsOf(c.operation).size(), mishap ? 1 : 0);
            // Not even a 401 ends the session.
            QVERIFY(h.app().loggedIn);
        }

        if (mishap) {
            // The refresh loads these two lists, so each gets a mishap of its own, as a mishap is
            // used up by one call.
            h.hotel.failNext("getServiceLocations", *mishap);
            h.hotel.failNext("getPMSArticles", *mishap);
        }
        QList<RefreshRecord> records;
        refresh(records);
        // Each of the two failed lists shows its own box.
        h.answer();
        h.answer();
        QVERIFY(records.size() == 2 && !records[0].success && !records[1].success
                && records[1].data->code == code);
        // The check for entries comes first, as two empty lists would also be equal and prove
        // nothing.
        QVERIFY(!locations.isEmpty() && CachedLists::loadLocations() == locations);
        QCOMPARE(CachedLists::loadArticles().size(), h.hotel.data().articles.size());
    }

    // These replies arrive intact but do not hold what the chain wants. Where that matters the
    // user sees a box, yet the completion carries no error, only the lack of a result.
    void aReplyThatFailsItsTestIsNoError()
    {
        using demo::Value;
        const QString empty = "The server has no entries for this list.";
        // An empty box list marks a reply that passes. For getServiceLocations the single string
        // "101" counts as no entries, while "101" with "9101" passes; a null list of rooms
        // statuses fails, but an empty array of compensations is accepted.
        const std::tuple<const char *, Value, QStringList> cases[] = {
            {"loginRunner", Value::strings({"anna"}), {"Login failed", "The user name or the PIN is wrong."}},
            {"logoffRunner", Value::number(3), {"Login failed", "Something went wrong."}},
            {"getPopups", Value::strings({}), {"Information", "You have no messages."}},
            {"getServiceLocations", Value::strings({"101"}), {"Error", empty}},
            {"getPMSArticles", Value::nil(), {"Error", empty}},
            {"getAvailableRoomStatuses", Value::nil(), {"Error", empty}},
            {"getServiceRequestSatisfactions", Value::nil(), {"Error", empty}},
            {"getUsers", Value::strings({"anna"}), {"Error", "No attendant is logged on."}},
            {"getAssignedToFieldOptions", Value::nil(), {"Error", "The server offers no services here."}},
            // These pass, without a box.
            {"getServiceLocations", Value::strings({"101", "9101"}), {}},
            {"getServiceRequestCompensations", Value::array("IdBean", {}), {}},
            {"runnerBreak", Value::number(7), {}},
        };
        Handheld h;
        h.logIn();
        for (const auto &[operation, reply, box] : cases) {
            h.hotel.answerNext(operation, reply);
            QList<Outcome> outcomes;
            chainOf(operation).run(this, outcomes);
            if (!box.isEmpty())
                QCOMPARE(h.answer(), box);
            h.waitForChains();
            // A box and a result exclude each other: getUsers answered with "anna" alone gives a
            // box and no result, runnerBreak answered with 7 gives a result and no box.
            QVERIFY2(outcomes.size() == 1 && !outcomes[0].error && outcomes[0].hasResult == box.isEmpty(),
                     operation);
            QVERIFY(h.app().loggedIn);
        }
    }

    // Each operation is answered with a text where a number is due. For six of them the box warns
    // that the request may have been carried out, because the server did reply, and the error code
    // is 1000. The break completes without a box.
    void onlyTheBreakTakesAStatusThatIsNoNumber()
    {
        Handheld h;
        h.logIn();
        for (const QString operation : {"runnerBreak", "logoffRunner", "newServiceTask", "taskStatusEvent2",
                                        "taskStatusEvent3", "setRoomState", "postConsumption2"}) {
            const bool isBreak = operation == "runnerBreak";
            h.hotel.answerNext(operation, demo::Value::text("ERROR"));
            QList<Outcome> outcomes;
            const Case &c = chainOf(operation);
            c.run(this, outcomes);
            if (!isBreak) {
                const QStringList box = h.answer();
                QVERIFY2(box[0] == c.title && box[1].contains("may have been carried out"),
                         qPrintable(operation));
            }
            h.waitForChains();
            QVERIFY2(outcomes.size() == 1 && !outcomes[0].hasResult, qPrintable(operation));
            // For the break, a missing error and an error of code 0 are treated alike.
            QCOMPARE(outcomes[0].error.value_or(Error{}).code, isBreak ? 0 : 1000);
            QVERIFY(h.app().loggedIn);
        }
    }

    // Logging out or taking a break before the login, and logging in after it, are turned away at
    // once. Each call returns 1 and completes without error or box. Nothing waits for the chains
    // here, so a completion that came later would not be counted.
    void aGuardCompletesWithinTheCall()
    {
        Handheld h;
        h.start();
        int completions = 0;
        const auto count = [&](const ChainedEvent &event) { completions += !event.error; };
        QCOMPARE(Chain::create<ChainLogoutRunner>(this, count).logoffRunner(), 1);
        QCOMPARE(Chain::create<ChainRunnerBreak>(this, count).runnerBreak(), 1);
        h.logIn();
        QCOMPARE(Chain::create<ChainLoginRunner>(this, count).loginRunner(), 1);
        QVERIFY(completions == 3 && h.boxCount() == 0);
    }

    // The busy box is closed and the owner destroyed while the reply is held back. The chain still
    // reports the fault to the user, but the completion handler bound to the dead owner is not
    // called.
    void aChainOutlivesItsBusyBoxAndItsOwner()
    {
        Handheld h;
        h.start();
        h.hotel.hold("getUsers");
        h.hotel.failNext("getUsers", Mishap::Fault);
        QList<Outcome> outcomes;
        auto owner = std::make_unique<QObject>();
        chainOf("getUsers").run(owner.get(), outcomes);
        // Makes sure the request has reached the hotel, so that what follows hits a chain under
        // way.
        h.waitForCalls("getUsers");
        h.back();
        owner.reset();
        h.hotel.release("getUsers");
        QCOMPARE(h.answer()[0], "Error");
        h.waitForChains();
        QVERIFY(outcomes.isEmpty());
    }

    // The login hands over a staff number that is no number, and requests that need it fail before
    // they are sent.
    void aRequestThatCannotBeEncodedFailsLikeAFault()
    {
        Handheld h;
        h.hotel.answerNext("loginRunner", demo::Value::strings({"anna", "11", "no number"}));
        h.logIn();
        h.tap("Rapid response");
        h.app().settings.language = "DE"; // for the box only
        h.tap("My tasks");
        QCOMPARE(h.box(), QStringList({"Fehler", "Etwas ist schiefgegangen.\r\n\r\nDie Anfrage konnte nicht "
                                                 "gesendet werden."}));
        // The taps below go by the English labels.
        h.app().settings.language = "EN";
        h.tap("btnOk");
        h.tap({"logoButton", "Log out", "Yes"});
        h.waitForChains();
        QCOMPARE(h.screen(), "LoginView");
        // Neither the task list nor the logout reached the hotel, yet the user is back at the
        // login.
        QVERIFY(h.hotel.calls().isEmpty());

        // After the chain's box, a wizard's shows the code and the sentence, with nothing after it.
        h.logIn();
        h.tap({"Rapid response", "New task", "101", "Next", "Luggage", "Next"});
        // Spoilt only just before Finish, so the wizard's earlier steps run with the number from
        // the login.
        h.app().loggedInData->staffId = "no number";
        h.tap("Finish");
        QCOMPARE(h.answer(),
                 QStringList({"Error", "Something went wrong.\r\n\r\nThe request could not be sent."}));
        QCOMPARE(h.answer(), QStringList({"Information",
                                          "Something went wrong.\r\n\r\n0 The request could not be sent."}));
        QVERIFY(h.hotel.callsOf("newServiceTask").isEmpty());
    }

    // The first property is answered with null and the second call fails with a 401. All four
    // calls are made nevertheless, while the result keeps the one property from before the fault
    // and has no service types.
    void theAssociationsAskEverythingAndKeepWhatCameBeforeAFault()
    {
        Handheld h;
        h.start();
        h.hotel.answerNext("getGeneralProperty", demo::Value::nil());
        h.hotel.failNext("getGeneralProperty", Mishap::Unauthorized);
        std::optional<ChainLoadMobileStrAssociations::Completion> outcome;
        Chain::create<ChainLoadMobileStrAssociations>(this, [&](const auto &event) {
            outcome.emplace(event);
        }).loadMobileStrAssociations();
        QCOMPARE(h.answer(), QStringList({"Error", "Some data could not be loaded from the server."}));
        QCOMPARE(h.hotel.calls().size(), 4);
        QCOMPARE(outcome->error, Error({"Authentication required", 401}));
        QVERIFY(outcome->result.properties.size() == 1 && !outcome->result.serviceTypes);
    }

    // An empty list from the server is a success and replaces the cached one, unlike a failed
    // load, which leaves it alone.
    void aRefreshEmptiesWhatTheServerLacksAndReportsWhatItCannotWrite()
    {
        Handheld h;
        h.logIn();
        // A directory under the file's name makes writing the articles fail. The file must go
        // first, as mkdir does not replace it.
        QVERIFY(Directories::storage().remove(Constants::pmsArticlesFileName));
        QVERIFY(Directories::storage().mkdir(Constants::pmsArticlesFileName));
        h.hotel.data().rooms.clear();
        QList<RefreshRecord> records;
        refresh(records);
        h.answer();
        h.waitForChains();
        QVERIFY(records[0].chain == "locations" && records[0].success
                && CachedLists::loadLocations().isEmpty());
        // The load itself worked, so the failure reported here comes from writing.
        QVERIFY(records[1].chain == "products" && !records[1].success && records[1].data);
    }
};

// The class is declared in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(ChainTest)
#include "ChainTest.moc"
