#pragma once

#include "components/SettingsItem.h"

namespace velk {

/// A read-only row of one line. A tap reaches only those who listen for click().
class SettingsItemSimpleClass : public velk::SettingsItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto layout = "SettingsItemSimple";
};

/// A read-only row that grows with its text up to three row heights, and scrolls it beyond that.
class SettingsItemSimpleScrollClass : public velk::SettingsItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto layout = "SettingsItemSimpleScroll";
};

} // namespace velk
