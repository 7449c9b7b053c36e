#pragma once

#include "Process.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace velk::bench {

/// Shows the window. At its first frame, prints the CPU time and the peak memory so far and ends the process.
inline int reportFirstFrame(QQuickWindow &window)
{
    QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
        std::printf("%f %f\n", cpuMilliseconds(), statusMegabytes("VmHWM"));
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    });
    window.show();
    return QGuiApplication::exec();
}

} // namespace velk::bench
