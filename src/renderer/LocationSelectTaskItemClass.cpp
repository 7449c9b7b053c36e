/*
 * Fills the location list from the cache or the server and shares the chosen row through the
 * application's lastSelectedLocation. Both sources end in setLocations(), which selects the
 * remembered location again by its name. A server load can also rewrite the cache, with the
 * reply's texts and not the filtered rows.
 */
#include "renderer/LocationSelectTaskItemClass.h"

#include "chains/pdacontroller/ListChains.h"
#include "skin/Assets.h"
#include "util/CachedLists.h"
#include "util/Replies.h"

namespace velk {
namespace {

QString statusIcon(const StringDisplayObject &location)
{
    return Assets::roomStatusRole(location.data2.value_or(""));
}

QString currentStatus(const StringDisplayObject &location)
{
    // A status without an icon gets no text either.
    return statusIcon(location).isEmpty()
               ? ""
               : Localisation::getInstance().getText("room.status" + *location.data2);
}

} // namespace

LocationSelectTaskItemClass::LocationSelectTaskItemClass()
    : m_list{
        {"label", &StringDisplayObject::name}, {"statusIcon", statusIcon}, {"currentStatus", currentStatus}}
{
    connect(&m_list, &SelectionList::picked, this, &LocationSelectTaskItemClass::rememberSelection);
}

void LocationSelectTaskItemClass::searchLocation(const QString &text)
{
    m_list.selectFirst([&](const StringDisplayObject &row) { return row.name.startsWith(text); });
    m_list.scrollToSelection();
}

void LocationSelectTaskItemClass::setLocations(const QList<Text> &texts)
{
    QList<StringDisplayObject> rows;
    rows.reserve(texts.size() / 4 + 1);
    for (LocationEntry &entry : LocationEntry::fromTexts(texts)) {
        if (entry.bookable || !bookableLocations)
            rows.append({std::move(entry.name).value_or(QString()), std::move(entry.roomId),
                         std::move(entry.roomStatusCode)});
    }

    // Must be read before setRows() replaces the rows it refers to.
    const bool hadSelection = m_list.hasSelection();
    m_list.setRows(std::move(rows));
    if (const auto &last = AppBase::current().lastSelectedLocation) {
        m_list.selectFirst([&](const StringDisplayObject &row) { return row.name == last->name; });
        m_list.scrollToSelection();
    }
    // Stores the row afresh, since its status may have changed. Without an earlier selection the
    // remembered location stays as it was, even if no row has its name.
    if (hadSelection)
        rememberSelection();
}

void LocationSelectTaskItemClass::load()
{
    if (loadsFromServer)
        loadLocationsFromServer(false);
    else
        setLocations(CachedLists::loadLocations());
}

void LocationSelectTaskItemClass::loadLocationsFromServer(bool rewriteFile)
{
    createChain<ChainLoadLocations>([this, rewriteFile](const auto &event) {
        const QList<Text> texts = textsOf(event.result);
        setLocations(texts);
        // The next arrival then tries the server again. A page that loads from the cache keeps its
        // flag, as load() would not ask the server anyway.
        if (event.error && loadsFromServer)
            forgetLoad();
        if (!event.error && rewriteFile)
            std::ignore = CachedLists::saveLocations(texts); // the page has its rows all the same
    }).loadLocations();
}

void LocationSelectTaskItemClass::rememberSelection()
{
    AppBase::current().lastSelectedLocation = m_list.selectedItem();
}

} // namespace velk
