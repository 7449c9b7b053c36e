#include "components/SettingsItemSelectClass.h"

#include "components/SelectQueryClass.h"

namespace velk {

SettingsItemSelectClass::SettingsItemSelectClass()
{
    connect(this, &SettingsItem::click, this, &SettingsItemSelectClass::onClick);
}

void SettingsItemSelectClass::onClick()
{
    if (choices.isEmpty())
        return;
    auto &selectQuery = SelectQueryClass::open(choices, value(), title());
    selectQuery.whenAccepted(this, [this, &selectQuery] {
        const Choice picked = *selectQuery.list()->selectedItem();
        if (setValueOnListSelect) {
            realValue = picked.value;
            setValue(picked.label);
        }
        emit listClosed(picked);
    });
}

} // namespace velk
