/*
 * Takes the application from loading its settings to its exit. The constructor prepares the timer
 * and the key handling, and start() then needs the window, navigator and pop-up layer in place.
 * The login view always goes in first, so a settings view pushed over it leads back to the login.
 * Quitting is announced through exited(), which the code here only emits.
 */
#include "views/VelkMobileApp.h"

#include "chains/ChainRefreshFiles.h"
#include "chains/pdacontroller/RunnerChains.h"
#include "components/QuestionBoxClass.h"
#include "platform/Device.h"
#include "util/Constants.h"
#include "views/News.h"

#include <QQuickWindow>

namespace velk {

VelkMobileApp::VelkMobileApp()
{
    settings = loadSettings();
    News::listen(*this);

    fileRefreshTimer.setInterval(std::chrono::hours(Constants::FILES_AUTOREFRESH_HOURS));
    fileRefreshTimer.callOnTimeout(
        this, [this] { Chain::create<ChainRefreshFiles>(this, [](const auto &) {}).start(); });

    connect(&m_keys, &HardwareKeys::back, this, &VelkMobileApp::onBackKey);
    connect(&m_keys, &HardwareKeys::menu, this, &VelkMobileApp::onMenuKey);

    guiClientController();
    pdaServiceClient();
}

VelkMobileApp::~VelkMobileApp()
{
    delete popUps; // with its boxes and chains, while the application that they use is whole
}

void VelkMobileApp::start()
{
    serverSocket.port = quint16(m_pushPort);
    std::ignore = serverSocket.start(); // without it the client merely hears no news

    window()->installEventFilter(&m_keys);
    // Until this fires, the back and menu keys are ignored, although the first view is already set
    // behind the splash.
    QTimer::singleShot(m_splashTime, Qt::PreciseTimer, this, [this] {
        m_splashShown = false;
        emit splashEnded();
    });

    navigator->setFirstView(AvailableClasses::loginView);
    onApplicationComplete();
}

void VelkMobileApp::onApplicationComplete()
{
    if (settings.loadNull) {
        auto &agreement = QuestionBoxClass::ask(strings().getText("stapp.licenseagreement.text"),
                                                "stapp.licenseagreement.title");
        // Without agreement the application ends; with it the settings open, their advanced rows
        // shown because loadNull is set.
        connect(&agreement, &QuestionBoxClass::removed, this, [this, &agreement] {
            if (agreement.result)
                navigator->pushView(AvailableClasses::settingsView);
            else
                emit exited();
        });
    } else if (settings.username.isEmpty() || settings.password.isEmpty()) {
        navigator->pushView(AvailableClasses::settingsView);
    }
}

AppSettings VelkMobileApp::loadSettings()
{
    if (const auto stored = SettingsFile::read())
        return *stored;
    // Reached only when no settings could be read, so a normal start does not copy the languages
    // again.
    strings().copyDefLanguages();
    AppSettings defaults;
    defaults.loadNull = true;
    return defaults;
}

void VelkMobileApp::saveSettings() const
{
    std::ignore = SettingsFile::write(settings);
}

void VelkMobileApp::doExitApp()
{
    auto &logout = Chain::create<ChainLogoutRunner>(this, [this](const auto &) { emit exited(); });
    logout.suppressResultBox = true;
    logout.logoffRunner(); // completes at once when nobody is logged in
}

bool VelkMobileApp::onExitRequest()
{
    // The comparison ignores case, so "Desktop" matches too. On other runtimes the request is
    // refused and nothing is emitted.
    const bool allowed = Device::current().runtimeType.compare("desktop", Qt::CaseInsensitive) == 0;
    if (allowed)
        emit exited();
    return allowed;
}

void VelkMobileApp::onBackKey()
{
    if (m_splashShown)
        return;
    // An open blocking pop-up takes the key first, so the view beneath it does not move.
    if (popUps->blocking())
        popUps->goBack();
    else
        navigator->goBack();
}

void VelkMobileApp::onMenuKey()
{
    if (!m_splashShown && !popUps->blocking())
        navigator->toggleViewMenu();
}

} // namespace velk
