#pragma once

#include "support/desktop/ScopedVariable.h"

#include <QTemporaryDir>

namespace velk::test {

/// Gives the client a fresh storage directory for as long as it lives.
class TemporaryStorage
{
public:
    /// Whether any stored file holds the text in the clear.
    bool reveals(const QString &text) const;

private:
    QTemporaryDir m_directory;
    ScopedVariable m_dataHome{"XDG_DATA_HOME", m_directory.path().toLocal8Bit()};
};

} // namespace velk::test
