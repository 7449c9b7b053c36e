// Measures the whole client against its targets. README.md says what each figure is.

#include "Process.h"
#include "platform/Deployment.h"
#include "renderer/LocationSelectTaskItemClass.h"
#include "soap/HttpPost.h"
#include "support/StreamingServer.h"
#include "support/client/Handheld.h"
#include "util/CachedLists.h"
#include "views/MyTasksViewClass.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

using namespace velk;
using namespace velk::bench;
using velk::test::Handheld;

namespace {

// An odd count leaves a true middle sample: index 21 / 2 = 10 of the sorted list has ten on either
// side, so no two samples need averaging.
constexpr int rounds = 21;

double median(QList<double> samples)
{
    // Sorts the function's own copy. The list must not be empty, since index 0 would already be
    // out of range.
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

// `limit` bounds the ratio, not the figure: 30 ms against a floor of 20 ms is 1.50, which meets a
// limit of 2. A missed limit is only printed and does not change the exit code.
void report(const char *what, double figure, double floor, const char *unit, std::optional<double> limit = {})
{
    std::printf("%-46s %7.2f / %6.2f %s = %5.2f", what, figure, floor, unit, figure / floor);
    if (limit)
        std::printf("  at most %.2f: %s", *limit, figure / floor <= *limit ? "met" : "MISSED");
    std::puts("");
}

/// The medians of two measurements that take turns, so that both meet the same load.
std::pair<double, double> interleaved(auto first, auto second)
{
    QList<double> firsts, seconds;
    for (int round = 0; round < rounds; ++round) {
        firsts.append(first());
        seconds.append(second());
    }
    return {median(firsts), median(seconds)};
}

QString text(const char *key)
{
    return Localisation::getInstance().getText(key);
}

// The helper programs are looked up beside this one, so the working directory does not matter.
QString program(const QString &name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

/// The CPU time from the start of `change` to the end of the frame that shows it.
double timeToFrame(Handheld &h, auto change)
{
    // Stands before the first clock reading, so that work left from earlier steps is not counted.
    h.settle();
    const double start = cpuMilliseconds();
    change();
    // sendEvent() delivers the update request at once, so the frame is drawn before the clock is
    // read again and not whenever the event loop gets to it.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&h.window(), &frame);
    return cpuMilliseconds() - start;
}

/// The fresh starts of one program.
struct Starts {
    QString name;
    // One entry per run: milliseconds, milliseconds and MB.
    QList<double> wall = {}, cpu = {}, memory = {};

    void run()
    {
        QProcess process;
        QElapsedTimer timer;
        // Started before the process, so that creating and loading it counts as part of the start.
        timer.start();
        process.start(program(name), {});
        // The program prints nothing before its first frame, so its first output marks the end of
        // the wall time. Its exit is waited for only after that reading.
        if (!process.waitForReadyRead())
            qFatal("%s drew no frame: %s", qPrintable(name), process.readAllStandardError().constData());
        wall.append(double(timer.nsecsElapsed()) / 1e6);
        process.waitForFinished();
        // The line is "cpu memory": "150.0 80.0" gives 150 ms and 80 MB.
        const QByteArrayList figures = process.readAll().trimmed().split(' ');
        cpu.append(figures.first().toDouble());
        memory.append(figures.last().toDouble());
    }
};

/// Gives the bare window's peak memory. The programs inherit the storage of a running Handheld.
double measureStart()
{
    Starts client{"velk-start-client"}, bare{"velk-start-bare"};
    for (int round = 0; round < rounds; ++round) {
        client.run();
        bare.run();
    }
    report("Start / bare window, wall time", median(client.wall), median(bare.wall), "ms", 2);
    report("Start / bare window, CPU time", median(client.cpu), median(bare.cpu), "ms");
    report("Memory at start / bare window", median(client.memory), median(bare.memory), "MB");
    return median(bare.memory);
}

/// From the main menu through lists, details and wizards, and back to it.
void walkRound(Handheld &h)
{
    // The round has to end on the screen where it began, because measureShift() repeats it without
    // going anywhere in between.
    const QStringList steps{text("stapp.rr.title"),
                            text("stapp.rr.mytasks.title"),
                            "205",
                            "logoButton",
                            text("stapp.rr.title"),
                            text("stapp.rr.newtask.title"),
                            "logoButton",
                            text("mobile.engineering.title"),
                            text("stapp.rr.popups.title"),
                            "logoButton",
                            text("mobile.inspect.title"),
                            text("mobile.inspect.minibar.title"),
                            "logoButton"};
    for (const QString &step : steps) {
        h.tap(step);
        h.waitForChains();
    }
}

void measureShift(Handheld &h, double bareMemory)
{
    int changes = 0;
    // The connection's context. Declared after the counter, it is destroyed first, which
    // disconnects the lambda before the counter it refers to is gone.
    const QObject counting;
    QObject::connect(h.app().navigator, &ViewNavigator::activeViewChanged, &counting, [&] { ++changes; });
    // `count` is a total since the connection, not a number of further changes: after 100, a call
    // with 1,000 walks only the remaining 900 or so. Rounds are never cut short, so the total may
    // overshoot a little.
    const auto memoryAfter = [&](int count) {
        while (changes < count)
            walkRound(h);
        return statusMegabytes("VmRSS");
    };
    const double early = memoryAfter(100);
    const double late = memoryAfter(1000);
    // VmHWM covers this process since it began, login included, and never falls.
    report("Peak memory of a shift / bare window", statusMegabytes("VmHWM"), bareMemory, "MB", 2);
    report("Memory after 1,000 / 100 screen changes", late, early, "MB", 1.05);
}

void measureIdle(Handheld &h)
{
    // Runs an event loop instead of sleeping, so that whatever the client does when idle still
    // happens and can be counted.
    const auto wait = [](int seconds) {
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    };
    // Lets the work of the previous measurement die down before the counters are connected.
    wait(1);
    int frames = 0;
    int wakeUps = 0;
    const QObject counting;
    QObject::connect(&h.window(), &QQuickWindow::frameSwapped, &counting, [&] { ++frames; });
    // The signal comes each time the dispatcher is about to sleep. A wait with no other event
    // sleeps once, until its own timer, and so counts 1.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &counting,
                     [&] { ++wakeUps; });
    wait(5);
    std::printf("Idle for 5 s: %d frames, %d wake-ups (with the one that ends the wait)\n", frames, wakeUps);
}

void measureTasks(Handheld &h)
{
    h.tap({text("stapp.rr.title"), text("stapp.rr.mytasks.title")});
    h.waitForChains();
    auto &view = dynamic_cast<MyTasksViewClass &>(*h.app().navigator->activeView());
    // The rows already shown serve as patterns for the long list. There must be at least one,
    // since the index below is taken modulo their number.
    const auto samples = dynamic_cast<RowList<Ref<OfServiceRequest>> &>(*view.taskList()).rows();
    const auto opening = [&](int count) {
        const auto tasks = std::make_shared<ArrayOf_tns2_OfServiceRequest>();
        // Cycles through the patterns, giving each entry an object of its own: with 7 patterns,
        // entry 9 copies pattern 2.
        for (int i = 0; i < count; ++i)
            tasks->append(std::make_shared<OfServiceRequest>(*samples.at(i % samples.size())));
        // `tasks` is captured by value because it is local to `opening`, which has returned by the
        // time the measurement runs. The list is thus built once, outside the timing.
        return [&, tasks] {
            // Each sample must go from an empty list to a full one. The emptying is not timed, as
            // timeToFrame() reads the clock later.
            view.showTasks(std::make_shared<ArrayOf_tns2_OfServiceRequest>());
            return timeToFrame(h, [&] { view.showTasks(tasks); });
        };
    };
    const auto [many, few] = interleaved(opening(1000), opening(20));
    report("1,000 / 20 tasks, data to frame", many, few, "ms", 2);
    h.tap("logoButton");
}

// Four texts make one location, so 20 locations are 80 texts. Row i has the number 10,000 + i, on
// which the search in measureLocations() relies.
QList<Text> locations(int count)
{
    QList<Text> texts;
    for (int i = 0; i < count; ++i)
        texts << QString::number(10'000 + i) << QString::number(i) << QString("1") << QString("true");
    return texts;
}

void measureOpeningWizard(Handheld &h)
{
    const auto opening = [&](int count) {
        return [&h, texts = locations(count)] {
            // The two sizes take turns, so each sample must store its own list again. This happens
            // before the clock starts, as does finding the tile, so neither is in the figure.
            if (!CachedLists::saveLocations(texts))
                qFatal("The locations cannot be stored");
            QQuickItem *tile = h.control(text("stapp.rr.newtask.title"));
            const QPoint centre = tile->mapToScene(tile->boundingRect().center()).toPoint();
            const double time =
                timeToFrame(h, [&] { QTest::mouseClick(&h.window(), Qt::LeftButton, {}, centre); });
            // Returns to the screen with the tile, where the next sample starts.
            h.waitForChains();
            h.back();
            h.waitForChains();
            return time;
        };
    };
    const auto [many, few] = interleaved(opening(10'000), opening(20));
    report("10,000 / 20 locations, tap to frame with file", many, few, "ms");
}

void measureLocations(Handheld &h)
{
    h.tap(text("stapp.rr.newtask.title"));
    h.waitForChains();
    auto &page = *h.app().navigator->activeView()->findChild<LocationSelectTaskItemClass *>();
    const auto opening = [&](int count) {
        return [&, texts = locations(count)] {
            page.setLocations({});
            return timeToFrame(h, [&] { page.setLocations(texts); });
        };
    };
    const auto [many, few] = interleaved(opening(10'000), opening(20));
    report("10,000 / 20 locations, data to frame", many, few, "ms", 2);

    // The last sample above was the short list, so the long one has to be put back before the
    // search is measured.
    page.setLocations(locations(10'000));
    QQuickItem *list = Handheld::itemsIn(&page, "QQuickListView").first();
    // Only the second key is timed. It turns "1" into "19", whose expected match is 19000, the
    // number of row 9000; any other row means the search did not do its work.
    const auto keystroke = [&] {
        h.fill("search", "1");
        const double time = timeToFrame(h, [&] { QTest::keyClick(&h.window(), '9'); });
        if (page.list()->selectedIndex() != 9000)
            qFatal("The search did not find its location");
        return time;
    };
    const auto scrollStep = [&] {
        return timeToFrame(h,
                           [&] { list->setProperty("contentY", list->property("contentY").toReal() + 8); });
    };
    const auto redraw = [&] { // what the keystroke changes on the screen, without the key and the search
        h.fill("search", "1");
        QQuickItem *field = h.item("search");
        return timeToFrame(h, [&] {
            field->setProperty("text", "19");
            page.list()->select(9000);
            page.list()->scrollToSelection();
        });
    };
    // The keystroke is measured twice, each time taking turns with its partner. Only the first
    // median is kept, so that the search and the redraw subtracted from it met the same load.
    const auto [search, redrawn] = interleaved(keystroke, redraw);
    const double ordinary = interleaved(keystroke, scrollStep).second;
    // With 9 ms for the keystroke, 6 ms for the redraw and 4 ms for a scroll step, this is 3 / 4 =
    // 0.75 and meets the limit.
    report("Search keystroke less redraw / ordinary frame", search - redrawn, ordinary, "ms", 1);
    report("Search keystroke with redraw / ordinary frame", search, ordinary, "ms");
}

/// One call of a fresh client process against a server that sends 64 KiB chunks without end.
void measureEndlessReply()
{
    // 65,536 bytes, which is 10000 in hexadecimal: the chunk header below must state this size.
    const QByteArray piece(64 << 10, 'x');
    QList<double> rests, peaks;
    for (int round = 0; round < rounds; ++round) {
        StreamingServer server("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                               "10000\r\n" + piece + "\r\n", qint64(16) << 30);
        QProcess client;
        client.start(program("velk-endless-reply"), {QString::number(server.port())});
        // Waits with the event loop running, and streams only once the client has asked.
        if (!QTest::qWaitFor([&] { return server.isAsked(); }, 20'000))
            qFatal("The client asked nothing");
        server.stream();
        client.waitForFinished();
        const QByteArrayList figures = client.readAll().trimmed().split(' ');
        // The client prints its two figures only after a fault that says "too large", so any other
        // ending is caught here.
        if (client.exitCode() != EXIT_SUCCESS || figures.size() != 2)
            qFatal("The endless reply did not end as too large");
        rests.append(figures.first().toDouble());
        peaks.append(figures.last().toDouble());
    }
    const double rest = median(rests);
    // The highest round, not the median, since the cap has to hold every time.
    const double peak = *std::ranges::max_element(peaks);
    const double cap = double(HttpPost::Limits().bodySize) / (1 << 20);
    report("Highest peak under an endless reply / at rest", peak, rest, "MB");
    report("Its growth / the reply's cap", peak - rest, cap, "MB", 2);
}

/// Starts the demo hotel as a process of its own, so that its work is not counted, and gives its port.
QString startHotel(QProcess &hotel)
{
    // The file is removed when this function returns, which is not before the hotel's first
    // output.
    QTemporaryFile deployment;
    deployment.open();
    deployment.write("[service-account]\npassword=" + Deployment::current().servicePassword.toUtf8());
    // Without this, the hotel could open the file while the text is still in this process's
    // buffer.
    deployment.flush();
    // Port 0 lets the system choose a free port; the end of the hotel's first line tells which,
    // after the last colon.
    hotel.start(VELK_DEMO_HOTEL, {"--port", "0", "--push-port", "0", "--deployment", deployment.fileName()});
    if (!hotel.waitForReadyRead())
        qFatal("The demo hotel did not start");
    const QString port = hotel.readLine().trimmed().split(':').last();
    // Later output is dropped instead of piling up in this process, whose memory is measured.
    hotel.closeReadChannel(QProcess::StandardOutput);
    return port;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must be set before the application object, which reads the platform when it is made. The
    // programs started later inherit these settings.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QGuiApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    QProcess hotel;
    Handheld h;
    h.stored->port = startHotel(hotel);
    h.logIn();
    h.waitForChains();

    measureShift(h, measureStart()); // before the long lists, which would set the peak
    measureIdle(h);
    measureEndlessReply();
    measureTasks(h);
    // Opens the screen with the new task tile, which both of the following measurements tap.
    h.tap(text("stapp.rr.title"));
    measureOpeningWizard(h);
    measureLocations(h);

    hotel.terminate();
    hotel.waitForFinished();
}
