#pragma once

#include "renderer/ListPage.h"

namespace velk {

/// The page of the hotel's locations. It preselects the location chosen last, in whatever wizard.
class LocationSelectTaskItemClass : public velk::ListPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto layout = "LocationSelectTaskItem";

    LocationSelectTaskItemClass();

    bool bookableLocations = false; ///< Whether only bookable locations are listed.
    bool loadsFromServer = false; ///< Whether the first rows come from the server, not from the cached file.

    RowList<StringDisplayObject> *list() override { return &m_list; }

    virtual bool isSearchable() const { return true; }
    /// Selects the first location whose name begins with `text`, or none. This is not remembered as a choice.
    void searchLocation(const QString &text);

    /// Shows the locations of a flat list as the server sends it.
    void setLocations(const QList<Text> &texts);

private:
    void load() override;
    void refresh() override { loadLocationsFromServer(true); }
    void loadLocationsFromServer(bool rewriteFile);
    void rememberSelection();

    RowList<StringDisplayObject> m_list;
};

/// The location page that shows each room's current status, and so always asks the server.
class LocationSelectWithRoomStatusTaskItemClass : public velk::LocationSelectTaskItemClass
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto layout = "LocationSelectWithRoomStatusTaskItem";

    LocationSelectWithRoomStatusTaskItemClass() { loadsFromServer = true; }

    bool isSearchable() const override { return false; }
};

} // namespace velk
