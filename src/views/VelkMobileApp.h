#pragma once

#include "components/HardwareKeys.h"
#include "components/PopUpLayer.h"
#include "components/ViewNavigator.h"
#include "components/socket/ServerSocketClass.h"
#include "util/AppBase.h"
#include "util/MobileNotifier.h"
#include "views/AvailableClasses.h"

#include <QTimer>

namespace velk {

/// The application object: it starts and ends the client, and owns what lasts for the whole run.
class VelkMobileApp : public QQuickItem, public AppBase, public LocalisationStrings
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velk::ViewNavigator *navigator MEMBER navigator NOTIFY configured)
    Q_PROPERTY(velk::PopUpLayer *popUps MEMBER popUps NOTIFY configured)
    Q_PROPERTY(int splashScreenMinimumDisplayTime MEMBER m_splashTime NOTIFY configured)
    Q_PROPERTY(int pushPort MEMBER m_pushPort NOTIFY configured)
    Q_PROPERTY(bool splashShown READ splashShown NOTIFY splashEnded)

public:
    VelkMobileApp();
    ~VelkMobileApp() override;

    static VelkMobileApp &current() { return static_cast<VelkMobileApp &>(AppBase::current()); }

    ViewNavigator *navigator = nullptr;
    PopUpLayer *popUps = nullptr;
    MobileNotifier notificationManager;
    ServerSocketClass serverSocket;
    QTimer fileRefreshTimer; ///< Started by the first login.

    /// Shows the first screen behind the splash. The application must be in its window.
    void start();
    bool splashShown() const { return m_splashShown; }

    /// The stored settings; without any, the defaults of a first start, for which the languages are copied.
    static AppSettings loadSettings();
    /// A failure stops nothing: the settings in memory still hold for the rest of the run.
    void saveSettings() const;

    /// Ends the application, after logging the runner off.
    void doExitApp();
    /// The system asks the application to end. False if it refuses.
    bool onExitRequest();

signals:
    void configured();
    void splashEnded();
    void exited();

private:
    void onApplicationComplete();
    void onBackKey();
    void onMenuKey();

    AvailableClasses m_availableClasses;
    HardwareKeys m_keys;
    int m_splashTime = 0;
    int m_pushPort = serverSocket.port;
    bool m_splashShown = true;
};

} // namespace velk
