#include "views/BreakViewClass.h"

#include "chains/pdacontroller/RunnerChains.h"

namespace velk {

void BreakViewClass::onViewActivate()
{
    setTitle(strings().getText("str.claimer.status.pause"));
    setOnBreak(true, this);
}

void BreakViewClass::endBreak()
{
    if (!std::exchange(m_endTapped, true))
        setOnBreak(false, this);
}

void BreakViewClass::onRemove()
{
    if (m_lastOnBreak)
        setOnBreak(false, nullptr);
}

void BreakViewClass::setOnBreak(bool onBreak, const QPointer<BreakViewClass> &view)
{
    VelkMobileApp &app = VelkMobileApp::current();
    if (!app.loggedIn)
        return;

    auto &chain = Chain::create<ChainRunnerBreak>(
        &app, [onBreak, view, &app, login = app.loginCount](const auto &event) {
            if (!view || !view->isActive()) {
                if (onBreak && !event.error && app.loginCount == login)
                    onLateStart();
                return;
            }
            if (!event.error)
                view->m_lastOnBreak = onBreak;
            if (event.error || !onBreak)
                view->close();
        });
    chain.onBreak = onBreak;
    chain.runnerBreak();
}

// The server has put the runner on break after they left the screen. Unless they have opened a new one,
// which then takes that break over, they are working.
void BreakViewClass::onLateStart()
{
    if (auto *successor = qobject_cast<BreakViewClass *>(VelkMobileApp::current().navigator->activeView()))
        successor->m_lastOnBreak = true;
    else
        setOnBreak(false, nullptr);
}

} // namespace velk
