#pragma once

#include "components/SettingsItem.h"

namespace velk {

/// A row whose text is edited in an InputQuery.
class SettingsItemTextClass : public velk::SettingsItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto layout = "SettingsItemText";

    SettingsItemTextClass();

    bool valueIsMasked = false; ///< The row shows eight stars for any text but the empty one.

    QString realValue() const { return m_realValue; }
    void setRealValue(const QString &text);

private:
    void onClick();

    QString m_realValue;
};

} // namespace velk
