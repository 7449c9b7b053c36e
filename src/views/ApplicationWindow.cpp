/*
 * Creates the application from QML, fits it to the window and only then starts it. Later resizes
 * and screen changes fit it again.
 */
#include "views/ApplicationWindow.h"

#include <QQmlComponent>
#include <QScreen>

namespace velk {

ApplicationWindow::ApplicationWindow(const QVariantMap &properties)
{
    constexpr QSizeF defaultSize(540, 960);
    setTitle("VELK Mobile");
    resize((defaultSize * scale()).boundedTo(screen()->availableSize()).toSize());

    m_engine.addImportPath("qrc:/qml");
    QQmlComponent main(&m_engine, QUrl("qrc:/qml/Velk/Main.qml"));
    if (!main.isReady())
        qFatal("%s", qPrintable(main.errorString())); // a QML module of Qt's is not installed
    m_app.reset(static_cast<VelkMobileApp *>(main.createWithInitialProperties(properties)));

    // Items scale around their centre by default, which would shift the application away from the
    // window's corner.
    m_app->setTransformOrigin(QQuickItem::TopLeft);
    m_app->setParentItem(contentItem());
    fitApplication();
    connect(this, &QWindow::screenChanged, m_app.get(), [this] { fitApplication(); });
    m_app->start();
}

bool ApplicationWindow::event(QEvent *event)
{
    // Events can arrive before the constructor has created the application.
    if (m_app && event->type() == QEvent::Resize)
        fitApplication();
    if (m_app && event->type() == QEvent::Close && !m_app->onExitRequest()) {
        event->ignore();
        return true;
    }
    return QQuickWindow::event(event);
}

void ApplicationWindow::fitApplication()
{
    m_app->setScale(scale());
    // The size is divided by the scale that enlarges it again: at scale 2, a window 1080 wide
    // gives 540 layout units.
    m_app->setSize(QSizeF(size()) / scale());
}

} // namespace velk
