/*
 * Puts the deployment values in force before the window is built, then runs the event loop until
 * the app signals exited.
 */
#include "platform/Deployment.h"
#include "platform/Directories.h"
#include "skin/Fonts.h"
#include "views/ApplicationWindow.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    // Closing the window leaves the process running.
    application.setQuitOnLastWindowClosed(false);
    velk::Deployment::current() = velk::Deployment::read(velk::Directories::installation());
    velk::loadFonts();

    velk::ApplicationWindow window;
    QObject::connect(&window.app(), &velk::VelkMobileApp::exited, [] { QGuiApplication::exit(); });
    window.show();
    return application.exec();
}
