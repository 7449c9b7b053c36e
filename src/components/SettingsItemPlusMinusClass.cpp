#include "components/SettingsItemPlusMinusClass.h"

#include "components/MessageBoxClass.h"
#include "components/PlusMinusQueryClass.h"

namespace velk {

SettingsItemPlusMinusClass::SettingsItemPlusMinusClass()
{
    connect(this, &SettingsItem::click, this, &SettingsItemPlusMinusClass::onClick);
}

QString SettingsItemPlusMinusClass::getAppScaleNameForValue(double percent, bool withPrefix)
{
    if (percent == PlusMinusQueryClass::defValue)
        return strings().getText("global.automatic");
    const QString name = QString::number(percent) + '%';
    return withPrefix ? strings().getText("global.custom") + " - " + name : name;
}

void SettingsItemPlusMinusClass::setRealValue(double percent)
{
    m_realValue = percent;
    setValue(getAppScaleNameForValue(percent));
}

void SettingsItemPlusMinusClass::onClick()
{
    auto &stepper = PlusMinusQueryClass::open(
        title(), m_realValue, [](double percent) { return getAppScaleNameForValue(percent, false); });
    stepper.whenAccepted(this, [this, &stepper] {
        if (stepper.value() == m_realValue)
            return;
        setRealValue(stepper.value());
        MessageBoxClass::open(strings().getText("information.title"),
                              strings().getText("global.app.restartrequired"));
    });
}

} // namespace velk
