#pragma once

#include <QDir>

/// Where the client's files lie.
namespace velk::Directories {

/// The private, writable directory: `$XDG_DATA_HOME/velk-mobile`. Each call reads the environment anew and
/// sees to it that the directory exists and is its owner's alone.
QDir storage();

/// What ships with the client, found relative to the executable. Needs the QCoreApplication.
QDir installation();

} // namespace velk::Directories
