#pragma once

#include <QDateTime>
#include <QHostAddress>
#include <QLocale>
#include <QSize>
#include <QTimeZone>
#include <QUrl>

#include <chrono>
#include <functional>

namespace velk {

/// One of the device's network interfaces.
struct NetworkInterface {
    bool active = false;
    bool loopback = false;
    QList<QHostAddress> addresses;
};

/// The facts of the device that the client runs on, and its clock.
struct Device {
    QString os; ///< Name and version.
    QString runtimeType;
    QString manufacturer;
    double screenDpi = 96;  ///< Physical pixels to the inch, whatever Qt's own scaling is.
    QSize screenResolution; ///< In physical pixels; empty without a screen.
    std::function<QList<NetworkInterface>()> networkInterfaces;
    std::function<QDateTime()> now; ///< The wall clock, for dates: a time sync or the runner may set it.
    /// A clock that nothing sets back or ahead, for intervals.
    std::function<std::chrono::steady_clock::time_point()> steadyNow;
    QTimeZone timeZone; ///< In which the runner reads the clock.
    QLocale locale;     ///< The device user's, which names months and days.
    std::function<void(const QUrl &)> openUrl;

    /// Asks the system. The screen is known only once the QGuiApplication exists.
    static Device detect();

    /// The facts in force: detected at first use, and assignable.
    static Device &current();
};

} // namespace velk
