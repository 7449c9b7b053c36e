#pragma once

#include "util/VelkSystemManager.h"
#include "views/VelkMobileApp.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace velk {

/// The client's one window. It starts the application, and scales it from layout units to its own pixels.
class ApplicationWindow : public QQuickWindow
{
public:
    /// `properties` take the place of those that Main.qml gives the application object.
    explicit ApplicationWindow(const QVariantMap &properties = {});

    VelkMobileApp &app() { return *m_app; }

protected:
    bool event(QEvent *event) override;

private:
    /// Qt's own scaling is taken out, so that the application's is the only one.
    double scale() const { return m_systemManager.densityScale() / devicePixelRatio(); }
    void fitApplication();

    VelkSystemManager m_systemManager;
    QQmlEngine m_engine;
    std::unique_ptr<VelkMobileApp> m_app;
};

} // namespace velk
