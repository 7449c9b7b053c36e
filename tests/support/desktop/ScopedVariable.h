#pragma once

#include <QByteArray>

namespace velk::test {

/// Sets an environment variable for as long as it lives.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QByteArray &value) : m_name(name), m_previous(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable() { m_previous.isNull() ? qunsetenv(m_name) : qputenv(m_name, m_previous); }
    Q_DISABLE_COPY_MOVE(ScopedVariable)

private:
    const char *m_name;
    QByteArray m_previous;
};

} // namespace velk::test
