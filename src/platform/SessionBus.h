#pragma once

#include <QString>

#include <optional>

namespace velk {

/// The address of the desktop's D-Bus, read from the environment; none where there is no desktop. Unlike
/// QDBusConnection::sessionBus(), this costs nothing and never launches a bus.
std::optional<QString> sessionBusAddress();

} // namespace velk
