#include "components/SettingsItem.h"

#include "util/Helper.h"

namespace velk {

void SettingsItem::setValue(const QString &value)
{
    m_value = Helper::cutForDisplay(value);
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
