#pragma once

#include "components/SettingsItem.h"

namespace velk {

/// The row of the display scale, which is stepped in a PlusMinusQuery and applies at the next start.
class SettingsItemPlusMinusClass : public velk::SettingsItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto layout = "SettingsItemPlusMinus";

    SettingsItemPlusMinusClass();

    static QString getAppScaleNameForValue(double percent, bool withPrefix = true);

    double realValue() const { return m_realValue; }
    void setRealValue(double percent);

private:
    void onClick();

    double m_realValue = 0;
};

} // namespace velk
