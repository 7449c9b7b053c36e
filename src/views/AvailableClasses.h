#pragma once

#include <QString>

#include <optional>

namespace velk {

/// The view registry: the names under which menus open screens.
class AvailableClasses
{
public:
    /// Registers the name under which a string list is stored, as in the language files.
    AvailableClasses();

    // Layouts that are opened directly and need no name.
    static constexpr auto loginView = "Views/main/LoginView";
    static constexpr auto settingsView = "Views/settings/SettingsView";

    /// The layout of the screen with that dotted name or, for the screens that have one, short name.
    static std::optional<QString> find(const QString &name);
};

} // namespace velk
