/*
 * Logs the user in and then loads in sequence, each step started by the completion of the one
 * before: the user, the associations, the compensations, the satisfactions, the files if they are
 * due, and last the main menu. A failed login or user load ends the sequence on this screen. A
 * failure in one of the three lists keeps what app already holds and goes on.
 */
#include "views/LoginViewClass.h"

#include "chains/ChainRefreshFiles.h"
#include "chains/pdacontroller/ChainLoadMobileStrAssociations.h"
#include "chains/pdacontroller/RunnerChains.h"
#include "chains/resman/ResManChains.h"
#include "chains/str/StrChains.h"
#include "platform/Device.h"
#include "util/Constants.h"
#include "util/Helper.h"
#include "util/TimeSpan.h"

#include <QGuiApplication>

namespace velk {

void LoginViewClass::onViewActivate()
{
    if (!SettingsFile::holdsRecord())
        strings().copyDefLanguages();
    setTitle(strings().getText("mobile.global.title"));
}

void LoginViewClass::onRemove()
{
    // Drops the attempt's chains with their owner, so that a late reply cannot open the main menu
    // once this view is gone.
    m_attempt.reset();
    // std::exchange stores the new choice and returns the old one, so the settings are written
    // only on a change: true to false saves, true to true does not.
    if (std::exchange(app.settings.rememberUser, m_rememberUser) != m_rememberUser)
        app.saveSettings();
}

void LoginViewClass::logIn()
{
    // Text still being composed in the input method reaches the form before the fields are read
    // below.
    QGuiApplication::inputMethod()->commit();
    app.forgetLogin(); // left open by an attempt whose loading stopped
    m_attempt = std::make_unique<QObject>();

    // The name and PIN are captured by value, because the form can be edited while the reply is on
    // its way and remember() must store the pair that was accepted.
    auto &chain =
        createChain<ChainLoginRunner>([this, username = m_username, pin = m_password](const auto &event) {
            if (!event.result)
                return;
            remember(username, pin);
            app.lastSelectedLocation.reset();
            loadUser();
        });
    chain.username = m_username;
    chain.password = m_password;
    chain.loginRunner();
}

void LoginViewClass::remember(const QString &username, const QString &password)
{
    if (!m_rememberUser || (app.settings.username == username && app.settings.password == password))
        return;
    app.settings.username = username;
    app.settings.password = password;
    app.saveSettings();
}

// Reads app.loggedInData, so it may follow only a successful login.
void LoginViewClass::loadUser()
{
    auto &chain = createChain<ChainGetUser>([this](const auto &event) {
        if (event.error)
            return;
        app.ofUser = event.result;
        loadAssociations();
    });
    chain.userId = Helper::toId(app.loggedInData->userId);
    chain.getUser();
}

void LoginViewClass::loadAssociations()
{
    createChain<ChainLoadMobileStrAssociations>([this](const auto &event) {
        if (!event.error)
            app.strMobileAssoc = event.result;
        loadCompensations();
    }).loadMobileStrAssociations();
}

void LoginViewClass::loadCompensations()
{
    createChain<ChainLoadCompensations>([this](const auto &event) {
        if (!event.error)
            app.strCompensations = event.result;
        loadSatisfactions();
    }).loadCompensations();
}

void LoginViewClass::loadSatisfactions()
{
    createChain<ChainLoadSatisfactions>([this](const auto &event) {
        if (!event.error)
            app.strSatisfactions = event.result;
        refreshFilesIfDue();
    }).loadSatisfactions();
}

void LoginViewClass::refreshFilesIfDue()
{
    const QDateTime now = Device::current().now();
    // A stamp later than now was made by a clock that ran ahead and has been put right: it is due.
    const double age = TimeSpan::fromDates(app.settings.lastFilesRefreshTime, now).totalHours();
    // The age is rounded to whole hours, so with a limit of N the refresh falls due half an hour
    // early: N - 0.4 rounds to N and refreshes, N - 0.6 does not.
    if (age >= 0 && std::round(age) < Constants::FILES_AUTOREFRESH_HOURS) {
        if (!app.fileRefreshTimer.isActive())
            app.fileRefreshTimer.start();
        return openMainMenu();
    }

    createChain<ChainRefreshFiles>([this](const auto &) {
        app.fileRefreshTimer.start();
        openMainMenu();
    }).start();
    // The stamp marks the start of the refresh, whatever its outcome.
    app.settings.lastFilesRefreshTime = now;
    app.saveSettings();
}

void LoginViewClass::openMainMenu()
{
    if (const auto layout = AvailableClasses::find("views.main.MainView"))
        navigator().setFirstView(*layout, app.ofUser);
}

} // namespace velk
