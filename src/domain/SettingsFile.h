#pragma once

#include "domain/AppSettings.h"

#include <optional>

/// The stored settings: a file in the storage directory, and the two secrets in the credential store.
namespace velk::SettingsFile {

inline constexpr auto fileName = "VelkMobile.conf.bin";

/// The stored record with its secrets; none at a first start. A member that is missing or of the wrong kind
/// keeps its default, and `loadNull` is never set.
///
/// Call it only for a record that is put in force: write() keeps the secrets that the last read() lacked.
std::optional<AppSettings> read();

/// Whether read() would give a record. Touches no secret.
bool holdsRecord();

[[nodiscard]] bool write(const AppSettings &settings);

/// The stored display scale in percent; 100 unless it is a finite positive number. Touches no secret.
double readDensityScale();

} // namespace velk::SettingsFile
