/*
 * Checks what an EventDispatcher does when its listeners interfere with it in the middle of a
 * dispatch, and that a singleton dispatcher refuses a second instance. The listeners leave marks
 * in local variables, which show who was called and in which order.
 */
#include "events/dispatcher/RefreshDataTimerEventDispatcher.h"

#include <QTest>

using namespace velk;

class EventDispatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void listenersMayChangeDuringADispatch()
    {
        EventDispatcher source;
        QObject removed;
        auto destroyed = std::make_unique<QObject>();
        QString heard;
        const auto note = [&](char mark) { return [&heard, mark](const Event &) { heard += mark; }; };

        // The first round hears a and b: the removed and the destroyed receiver are skipped, and
        // c, added during the round, has to wait. The second round hears a, b and that one c,
        // while the c added in it waits again, which gives "ab" + "abc".
        source.addEventListener("tick", this, note('a'));
        source.addEventListener("tick", this, [&](const Event &) {
            source.removeEventListener("tick", &removed);
            destroyed.reset();
            source.addEventListener("tick", this, note('c'));
        });
        source.addEventListener("tick", &removed, note('!'));
        source.addEventListener("tick", destroyed.get(), note('!'));
        source.addEventListener("tock", this, note('!'));
        source.addEventListener("tick", this, note('b'));

        source.dispatchEvent(Event("tick"));
        QCOMPARE(heard, "ab");
        source.dispatchEvent(Event("tick"));
        QCOMPARE(heard, "ababc");
    }

    void aListenerMayDestroyTheSource()
    {
        auto source = std::make_unique<EventDispatcher>();
        bool heard = false;
        // This listener comes first, so the dispatcher is already gone when the second one is due,
        // and that one must still be called.
        source->addEventListener("tick", this, [&](const Event &) { source.reset(); });
        source->addEventListener("tick", this, [&](const Event &) { heard = true; });
        source->dispatchEvent(Event("tick"));
        QVERIFY(heard);
    }

    void aSingletonRefusesASecondInstance()
    {
        auto &first = RefreshDataTimerEventDispatcher::getInstance();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, std::make_unique<RefreshDataTimerEventDispatcher>());
        QCOMPARE(&RefreshDataTimerEventDispatcher::getInstance(), &first);
    }
};

QTEST_GUILESS_MAIN(EventDispatcherTest)
#include "EventDispatcherTest.moc"
