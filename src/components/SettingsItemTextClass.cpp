#include "components/SettingsItemTextClass.h"

#include "components/InputQueryClass.h"

namespace velk {

SettingsItemTextClass::SettingsItemTextClass()
{
    connect(this, &SettingsItem::click, this, &SettingsItemTextClass::onClick);
}

void SettingsItemTextClass::setRealValue(const QString &text)
{
    m_realValue = text;
    setValue(valueIsMasked && !text.isEmpty() ? "********" : text);
}

void SettingsItemTextClass::onClick()
{
    auto &inputQuery = InputQueryClass::open(title(), m_realValue, valueIsMasked);
    inputQuery.whenAccepted(this, [this, &inputQuery] { setRealValue(inputQuery.value); });
}

} // namespace velk
