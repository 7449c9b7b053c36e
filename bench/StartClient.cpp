// Starts as the client's main() does, up to the first frame: the splash, with the login screen behind it.

#include "FirstFrame.h"
#include "platform/Deployment.h"
#include "platform/Directories.h"
#include "skin/Fonts.h"
#include "views/ApplicationWindow.h"

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    velk::Deployment::current() = velk::Deployment::read(velk::Directories::installation());
    velk::loadFonts();

    velk::ApplicationWindow window(QVariantMap{{"pushPort", 0}});
    window.resize(540, 960);
    return velk::bench::reportFirstFrame(window);
}
