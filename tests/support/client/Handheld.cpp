/*
 * Builds the surroundings of the client, starts it, and reads its state for the tests. The
 * constructor fills the global Device and Deployment and opens the hotel; start() then writes the
 * stored settings and creates the window. Until start() or logIn() has run there is no window, so
 * the other steps must come later. Those steps find screens through the navigator and boxes
 * through the pop-ups, and wait with waitUntil().
 */
#include "support/client/Handheld.h"

#include "chains/Chain.h"
#include "components/BusyBoxClass.h"
#include "platform/Deployment.h"
#include "platform/Device.h"
#include "platform/Directories.h"
#include "skin/Fonts.h"
#include "util/Constants.h"

#include <QRegularExpression>
#include <QTest>

#include <mutex>

namespace velk::test {

Handheld::Handheld() : stored(std::in_place)
{
    // Outside a test function there is no test for a warning to fail.
    if (QTest::currentTestFunction())
        QTest::failOnWarning(QRegularExpression("."));

    static std::once_flag fonts;
    std::call_once(fonts, loadFonts);

    // Detection replaces the whole device, so the overrides must follow it. The clocks read this
    // object's members, and a test moves time by changing those.
    Device::current() = Device::detect();
    Device::current().screenDpi = 240;
    Device::current().now = [this] { return now; };
    Device::current().steadyNow = [this] { return steadyNow; };
    Device::current().networkInterfaces = [] {
        return QList<NetworkInterface>{{true, false, {QHostAddress("192.0.2.7")}}};
    };
    Deployment::current() = {};
    Deployment::current().servicePassword = "hotel secret";
    Deployment::current().settingsPin = settingsPin;

    // The hotel gets the same credentials as the client's deployment, which must be filled in
    // before.
    hotel.setAccount(Deployment::current().serviceUser, Deployment::current().servicePassword);
    // Port 0 lets the system pick a free port, so the port is known only after listening.
    QVERIFY(hotel.listen(0));
    stored->server = "127.0.0.1";
    stored->port = QString::number(hotel.port());
    stored->username = "anna";
    stored->password = "1234";
    stored->rememberUser = true;
}

Handheld::~Handheld()
{
    // Nothing may read the clocks of a handheld that is gone.
    Device::current().now = [] { return QDateTime::currentDateTime(); };
    Device::current().steadyNow = [] { return std::chrono::steady_clock::now(); };
}

void Handheld::start(QVariantMap properties)
{
    // Without stored settings nothing is written, and the client runs on what the storage already
    // holds.
    if (stored) {
        const AvailableClasses registry;
        QVERIFY(SettingsFile::write(*stored));
        QVERIFY(LanguageFile::copyAll(Directories::installation(), Directories::storage()));
    }

    QVariantMap all{{"splashScreenMinimumDisplayTime", 0}, {"pushPort", 0}};
    // Replaces the defaults above where a test names the same property.
    all.insert(properties);
    exited = false;
    m_window = std::make_unique<ApplicationWindow>(all);
    QObject::connect(&app(), &VelkMobileApp::exited, [this] { exited = true; });
    // The real port is known only once the application exists.
    hotel.setPushPort(app().serverSocket.listeningPort());

    m_window->resize(portrait);
    m_window->show();
    m_window->requestActivate();
    // Key events and the focus need an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // With a longer splash the test goes on while it may still be showing.
    if (all["splashScreenMinimumDisplayTime"] == 0)
        waitUntil([this] { return !app().splashShown(); }, "the end of the splash");
    settle();
}

void Handheld::restart()
{
    // The old window goes before the new one is made. Clearing `stored` keeps start() from
    // overwriting what the client saved.
    m_window.reset();
    stored.reset();
    start();
}

void Handheld::logIn()
{
    if (!m_window)
        start();
    tap("loginButton");
    waitUntil([this] { return screen() == "MainView"; }, "the main menu");
    settle();
    hotel.clearCalls();
}

void Handheld::resize(QSize size)
{
    m_window->resize(size);
    waitUntil([&] { return m_window->contentItem()->size() == size; }, "the new size");
    settle();
}

QString Handheld::screen() const
{
    const QMetaObject *type = app().navigator->activeView()->metaObject();
    // Types defined in QML have generated names, so this climbs to the C++ class. For example,
    // velk::LoginViewClass then gives "LoginView".
    while (QByteArray(type->className()).contains("_QML"))
        type = type->superClass();
    return QString(type->className()).remove("velk::").remove("Class");
}

QList<QQuickItem *> Handheld::rowItems() const
{
    QList<QQuickItem *> rows;
    for (QQuickItem *list : itemsIn(&app(), "QQuickListView")) {
        if (list->isEnabled())
            rows += itemsIn(list, "QQuickAbstractButton");
    }
    return rows;
}

Table Handheld::rows() const
{
    Table rows;
    for (QQuickItem *row : rowItems())
        rows.append(textsIn(row));
    return rows;
}

QString Handheld::selectedRow() const
{
    for (const QQuickItem *row : rowItems()) {
        // A row without this property counts as not selected.
        if (row->property("selected").toBool())
            return row->property("text").toString();
    }
    return {};
}

void Handheld::waitIdle()
{
    const auto isBusyBox = [](LocalisablePopupBox *box) { return qobject_cast<BusyBoxClass *>(box); };
    waitUntil([&] { return std::ranges::none_of(app().popUps->boxes(), isBusyBox); }, "the busy box to go");
    settle();
}

QStringList Handheld::box()
{
    const auto isOpen = [this] {
        // Only the topmost box, the last in the list, is considered.
        return boxCount() > 0 && !qobject_cast<BusyBoxClass *>(app().popUps->boxes().last());
    };
    // Two empty texts keep the title and message at their places for a caller that indexes them
    // after a failure.
    if (!waitUntil(isOpen, "a box"))
        return {{}, {}};
    settle();
    const LocalisablePopupBox *top = app().popUps->boxes().last();
    return {top->titleText, top->property("messageText").toString()};
}

QStringList Handheld::answer(const QString &button)
{
    // Read before the tap, which may close the box.
    const QStringList shown = box();
    tap(button);
    return shown;
}

void Handheld::waitForCalls(const QString &operation, qsizetype count)
{
    // Counts all calls since the hotel's were last cleared, which logIn() does at its end.
    waitUntil([&] { return hotel.callsOf(operation).size() >= count; }, "a call of " + operation);
}

void Handheld::waitForChains()
{
    // Looks at the chains themselves, not at the boxes as waitIdle() does.
    const auto isChain = [](QObject *child) { return dynamic_cast<Chain *>(child); };
    waitUntil([&] { return std::ranges::none_of(app().popUps->children(), isChain); },
              "the chains to complete");
    settle();
}

} // namespace velk::test
