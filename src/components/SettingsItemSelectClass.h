#pragma once

#include "components/Choice.h"
#include "components/SettingsItem.h"

namespace velk {

/// A row whose value is picked in a SelectQuery.
class SettingsItemSelectClass : public velk::SettingsItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto layout = "SettingsItemSelect";

    SettingsItemSelectClass();

    QList<Choice> choices;            ///< Without any, the row ignores taps.
    qint64 realValue = 0;             ///< The value of the choice shown.
    bool setValueOnListSelect = true; ///< Whether a pick becomes the choice shown, or is only reported.

signals:
    /// Reports every pick, also that of the choice already shown.
    void listClosed(const velk::Choice &picked);

private:
    void onClick();
};

} // namespace velk
