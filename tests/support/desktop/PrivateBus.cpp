/*
 * Runs a dbus-daemon, reads the address that it prints and puts it into the environment. The
 * destructor closes the named connection before it stops the daemon.
 */
#include "support/desktop/PrivateBus.h"

#include <csignal>

#include <sys/prctl.h>

namespace velk::test {
namespace {

QString startAndReadAddress(QProcess &daemon)
{
    daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); }); // should the test crash
    daemon.start("dbus-daemon", {"--nofork", "--print-address", "--config-file=" VELK_BUS_CONFIG});
    while (!daemon.canReadLine()) {
        if (!daemon.waitForReadyRead())
            qFatal("dbus-daemon did not start: %s", daemon.readAllStandardError().constData());
    }
    return daemon.readLine().trimmed();
}

} // namespace

// Members are initialised as declared: the daemon first, then the address read from it, then the
// variable.
PrivateBus::PrivateBus()
    : m_address(startAndReadAddress(m_daemon)), m_variable("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8())
{}

PrivateBus::~PrivateBus()
{
    QDBusConnection::disconnectFromBus("test " + m_address);
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

QDBusConnection PrivateBus::connection() const
{
    // Later calls with the same name share one connection.
    return QDBusConnection::connectToBus(m_address, "test " + m_address);
}

} // namespace velk::test
