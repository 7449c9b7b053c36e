/*
 * Stores the page's text and signals only when it really differs.
 */
#include "renderer/DetailsSelectTaskItemClass.h"

namespace velk {

void DetailsSelectTaskItemClass::setValue(const QString &value)
{
    if (std::exchange(m_value, value) == value)
        return;
    emit valueChanged();
    emit changed();
}

} // namespace velk
