/*
 * Gathers the system's facts into one Device at the first call of current(). The clocks and the
 * network interfaces are kept as functions and so give fresh answers, while the other facts stay
 * as they were found. The first call has to follow the QGuiApplication, or the screen fields keep
 * their defaults.
 */
#include "platform/Device.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QScreen>

namespace velk {
namespace {

// Empty when the file can't be opened.
QString hardwareVendor()
{
    QFile file("/sys/class/dmi/id/sys_vendor");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed() : QString();
}

/// Projectors and virtual screens report no size, or their aspect ratio in its place.
bool isPlausibleDpi(double dpi)
{
    // A screen 1920 pixels wide that claims 16 mm comes to 3048 dpi and is refused, which leaves
    // the default of 96.
    return 40 <= dpi && dpi <= 900;
}

QList<NetworkInterface> systemInterfaces()
{
    QList<NetworkInterface> interfaces;
    for (const QNetworkInterface &system : QNetworkInterface::allInterfaces()) {
        const auto flags = system.flags();
        QList<QHostAddress> addresses;
        std::ranges::transform(system.addressEntries(), std::back_inserter(addresses),
                               &QNetworkAddressEntry::ip);
        // Active takes both flags: an interface that is up but not running counts as inactive.
        interfaces.append({.active = flags.testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning),
                           .loopback = flags.testFlag(QNetworkInterface::IsLoopBack),
                           .addresses = addresses});
    }
    return interfaces;
}

} // namespace

Device Device::detect()
{
    Device device;
    device.os = "Linux " + QSysInfo::kernelVersion();
    device.runtimeType = "desktop";
    device.manufacturer = hardwareVendor();
    device.networkInterfaces = systemInterfaces;
    device.now = [] { return QDateTime::currentDateTime(); };
    device.steadyNow = [] { return std::chrono::steady_clock::now(); };
    device.timeZone = QTimeZone::systemTimeZone();
    device.locale = QLocale::system();
    device.openUrl = QDesktopServices::openUrl;

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Qt gives both in its own scaled pixels.
        const double dpi = screen->physicalDotsPerInch() * screen->devicePixelRatio();
        // At a ratio of 1.5, a size of 1280 x 720 becomes 1920 x 1080.
        device.screenResolution = screen->size() * screen->devicePixelRatio();
        if (isPlausibleDpi(dpi))
            device.screenDpi = dpi;
    }
    return device;
}

Device &Device::current()
{
    static Device device = detect();
    return device;
}

} // namespace velk
