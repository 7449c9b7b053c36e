#pragma once

#include "service/common/Records.h"

namespace velk {

/// One location of the server's flat list, in which each takes four texts.
struct LocationEntry {
    Text name;
    Text roomId;
    Text roomStatusCode;
    bool bookable = false;

    /// An incomplete last group still gives a location.
    static QList<LocationEntry> fromTexts(const QList<Text> &texts);
};

/// One service that a new task can ask for.
struct ServiceRow {
    Text serviceCode;
    Text serviceText;
};

/// The files that keep the server's last answers. A missing or damaged file loads as an empty list.
namespace CachedLists {

[[nodiscard]] bool saveLocations(const QList<Text> &texts);
QList<Text> loadLocations();

[[nodiscard]] bool saveArticles(const QList<OfPMSArticle> &articles);
QList<OfPMSArticle> loadArticles();

[[nodiscard]] bool saveServices(const QList<ServiceRow> &services);

} // namespace CachedLists
} // namespace velk
