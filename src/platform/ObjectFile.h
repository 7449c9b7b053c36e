#pragma once

#include "platform/amf/Value.h"

/// Files that hold one AMF 3 value: the settings, the languages and the cached lists.
namespace velk::ObjectFile {

/// Replaces the file in one step, readable by its owner only; a missing directory is created. On a failure,
/// and for a value that could not be read back, the previous file stays whole.
[[nodiscard]] bool writeObjectToFile(const amf::Value &value, const QString &path);

/// None for a file that is missing, unreadable, damaged or foreign.
std::optional<amf::Value> readObjectFromFile(const QString &path);

} // namespace velk::ObjectFile
