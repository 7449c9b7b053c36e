#pragma once

#include "support/desktop/ScopedVariable.h"

#include <QDBusConnection>
#include <QProcess>

namespace velk::test {

/// A D-Bus daemon of the test's own. While it lives, the environment names it as the session bus, so that
/// whatever is constructed or started after it uses it.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();

    /// The test's own connection.
    QDBusConnection connection() const;

private:
    QProcess m_daemon;
    QString m_address;
    ScopedVariable m_variable;
};

} // namespace velk::test
