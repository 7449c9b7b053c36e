/*
 * Plays a runner's breaks on a handheld against a simulated hotel and judges them mainly by the
 * runnerBreak calls that arrive there: true for a start, false for an end. Where an answer has to
 * fail, be odd or come late, the hotel is told so before the tap that asks for it. breakCalls
 * waits for the traffic to end and then clears the log, so a comparison covers what was sent since
 * the one before.
 */
#include "support/client/Handheld.h"

#include <QTest>

using namespace velk;
using namespace velk::test;

class BreakTest : public QObject
{
    Q_OBJECT

private:
    // The staff id and its colon are cut from each joined call, so a start and an end read "true
    // false". A call with another staff id would keep it and fail the comparison.
    static QString breakCalls(Handheld &h)
    {
        h.waitForChains();
        QStringList flags;
        for (const QStringList &arguments : h.hotel.callsOf("runnerBreak"))
            flags.append(arguments.join(':').remove(Handheld::staffId + QString(':')));
        h.hotel.clearCalls();
        return flags.join(' ');
    }

    /// Asks for a break, and closes the busy box while the hotel's answer is still on its way.
    static void startSlowBreak(Handheld &h)
    {
        h.hotel.hold("runnerBreak");
        // The log may still hold earlier starts, so the wait is for one call more than now.
        const qsizetype calls = h.hotel.callsOf("runnerBreak").size();
        h.tap({"Break", "Yes"});
        h.waitForCalls("runnerBreak", calls + 1);
        h.back();
    }

private slots:
    void aBreakEndsWithItsScreen()
    {
        Handheld h;
        h.logIn();
        h.tap({"Break", "No", "Break", "Yes", "End break"});
        QCOMPARE(breakCalls(h), "true false");
        QCOMPARE(h.screen(), "MainView");

        h.tap({"Break", "Yes"});
        h.waitIdle();
        h.back();
        QCOMPARE(breakCalls(h), "true false");

        h.tap({"Break", "Yes"});
        h.waitIdle();
        h.hotel.hold("runnerBreak");
        h.tap("End break");
        h.waitForCalls("runnerBreak", 2);
        h.back();
        h.tap("End break"); // the button works once
        h.hotel.release("runnerBreak");
        QCOMPARE(breakCalls(h), "true false");
        QCOMPARE(h.screen(), "MainView");
    }

    void aFailedStartSendsNoEndAndAFailedEndIsSentAgain()
    {
        Handheld h;
        h.logIn();
        h.hotel.failNext("runnerBreak", demo::Mishap::Fault);
        h.tap({"Break", "Yes", "OK"});
        QCOMPARE(breakCalls(h), "true");

        h.tap({"Break", "Yes"});
        h.waitIdle();
        h.hotel.failNext("runnerBreak", demo::Mishap::Fault);
        h.tap({"End break", "OK"});
        // The second false is the repeat that follows the OK, with no further tap on "End break".
        QCOMPARE(breakCalls(h), "true false false");
        QCOMPARE(h.screen(), "MainView");
    }

    void anAnswerThatIsNoNumberIsNoFailure()
    {
        Handheld h;
        h.logIn();
        h.hotel.answerNext("runnerBreak", demo::Value::text("on break"));
        h.tap({"Break", "Yes"});
        h.waitIdle();
        QVERIFY(h.screen() == "BreakView" && h.boxCount() == 0);
        h.hotel.answerNext("runnerBreak", demo::Value::nil());
        h.tap("End break");
        QCOMPARE(breakCalls(h), "true false");
        QVERIFY(h.screen() == "MainView" && h.boxCount() == 0);
    }

    void aStartConfirmedTooLateIsEnded()
    {
        Handheld h;
        h.logIn();
        startSlowBreak(h);
        h.back();
        h.tap("Engineering");
        h.hotel.release("runnerBreak");
        QCOMPARE(breakCalls(h), "true false");
        QCOMPARE(h.screen(), "HubView");

        h.back();
        startSlowBreak(h);
        h.back();
        startSlowBreak(h); // this time the runner is on break again
        h.hotel.release("runnerBreak");
        // No false may follow: it would end the break that the second start has just begun.
        QCOMPARE(breakCalls(h), "true true");
    }
};

QTEST_MAIN(BreakTest)
#include "BreakTest.moc"
