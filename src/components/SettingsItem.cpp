#include "components/SettingsItem.h"

namespace velk {

void SettingsItem::setValue(const QString &value)
{
    m_value = value;
    emit valueChanged();
}

void SettingsItem::setClickable(bool clickable)
{
    m_clickable = clickable;
    emit clickableChanged();
}

void SettingsItem::tap()
{
    if (m_clickable)
        emit click();
}

} // namespace velk
