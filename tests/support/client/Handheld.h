#pragma once

#include "components/LocalisablePopupBox.h"
#include "demo-hotel/DemoHotel.h"
#include "domain/SettingsFile.h"
#include "support/client/Finger.h"
#include "support/desktop/TemporaryStorage.h"
#include "views/ApplicationWindow.h"

#include <chrono>

namespace velk::test {

/// The arguments of several calls, or the texts of several rows.
using Table = QList<QStringList>;

/// The whole client on a fresh device, with a demo hotel of its own on loopback. Any warning fails the test.
///
/// The device has density 240, so that a pixel is a layout unit. Its clocks stand still, but for the test and
/// for the pause before each tap, which moves both. The stored settings are those of the runner anna, who has
/// every right and is remembered.
class Handheld : public Finger
{
public:
    static constexpr auto settingsPin = "24680";
    static constexpr auto staffId = "301";
    static constexpr QSize portrait{540, 960};

    Handheld();
    ~Handheld();

    TemporaryStorage storage;
    demo::DemoHotel hotel;
    std::optional<AppSettings> stored; ///< What start() stores first; none makes it a first start.
    bool exited = false;
    QDateTime now = QDateTime::currentDateTime();    ///< The device's wall clock.
    std::chrono::steady_clock::time_point steadyNow; ///< The device's steady clock.
    /// How long the runner takes from one tap to the next: longer than a double tap, unless a test says less.
    std::chrono::milliseconds tapPause{1000};

    /// Starts the client, without waiting at the splash unless `properties` say so.
    void start(QVariantMap properties = {});
    /// Starts it anew on what it has stored itself.
    void restart();
    /// Starts it if need be, logs in, and forgets the calls that this took.
    void logIn();

    ApplicationWindow &window() const override { return *m_window; }
    VelkMobileApp &app() const { return m_window->app(); }
    void resize(QSize size);

    /// The class name of the screen shown, like "LoginView".
    QString screen() const;
    QString title() const { return app().navigator->activeView()->title(); }
    /// What the screen shows.
    QStringList texts() const { return textsIn(app().navigator->activeView()); }
    /// What each row in view shows, of the list that takes input.
    Table rows() const;
    /// What the selected row of that list shows; empty if none is in view.
    QString selectedRow() const;

    qsizetype boxCount() const { return app().popUps->boxes().size(); }
    /// Waits until no chain is waiting for the hotel behind a busy box.
    void waitIdle();
    /// Waits for a box other than a busy box, and gives its title and message.
    QStringList box();
    /// Like box(), and then taps `button`.
    QStringList answer(const QString &button = "btnOk");
    /// Waits until the hotel has had `count` calls of an operation.
    void waitForCalls(const QString &operation, qsizetype count = 1);
    /// Waits until every chain has completed, whether or not it still shows a busy box.
    void waitForChains();

protected:
    void beforeTap() override
    {
        now = now.addMSecs(tapPause.count());
        steadyNow += tapPause;
    }

private:
    QList<QQuickItem *> rowItems() const;

    std::unique_ptr<ApplicationWindow> m_window;
};

} // namespace velk::test
