/*
 * Builds the menu that the bottom screens share and acts on a tap in it. The ids that
 * rootMenuItems() gives its entries are the ones that onItemClick() compares, so the two must
 * change together; an id that matches neither does nothing.
 */
#include "views/LocalisableView.h"

#include "components/QuestionBoxClass.h"
#include "util/Helper.h"

namespace velk {

QVariantList LocalisableView::rootMenuItems()
{
    const auto item = [](const char *id, const char *labelKey, const char *icon) {
        return QVariantMap{{"id", id}, {"label", strings().getText(labelKey)}, {"icon", icon}};
    };
    QVariantList items{QVariant(item("settings", "admin.common.settings", "Icon_view_middle_settings"))};
    if (!Helper::isIOS())
        items.append(item("exitapp", "stapp.exitapp.title", "IconExit"));
    return items;
}

void LocalisableView::onItemClick(const QString &id)
{
    if (id == "settings") {
        navigator().pushView(AvailableClasses::settingsView);
    } else if (id == "exitapp") {
        // The exit waits for a yes, while the settings open at once.
        QuestionBoxClass::ask(strings().getText("stapp.exitapp.text"), "stapp.exitapp.title")
            .whenAccepted(this, [this] { app.doExitApp(); });
    }
}

} // namespace velk
