#pragma once

#include <QString>

#include <optional>

/// The system keyring, where one is running and unlocked; the user is never prompted.
///
/// A call waits for a short time at most and delivers no events meanwhile. Needs the QCoreApplication.
namespace velk::Keyring {

std::optional<QString> read(const QString &entry);
[[nodiscard]] bool write(const QString &entry, const QString &secret);
void remove(const QString &entry);

} // namespace velk::Keyring
