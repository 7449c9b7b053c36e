/*
 * Runs two load chains in turn, the second from the first one's completion whether or not that
 * failed, and completes with no error of its own, only one record per list.
 */
#include "chains/ChainRefreshFiles.h"

#include "chains/pdacontroller/ListChains.h"
#include "util/CachedLists.h"
#include "util/Replies.h"

namespace velk {

void ChainRefreshFiles::start()
{
    create<ChainLoadLocations>(this, [this](const auto &event) {
        record("locations", event.error, [&] { return CachedLists::saveLocations(textsOf(event.result)); });
        loadArticles();
    }).loadLocations();
}

void ChainRefreshFiles::loadArticles()
{
    create<ChainLoadPMSArticles>(this, [this](const auto &event) {
        record("products", event.error, [&] { return CachedLists::saveArticles(recordsOf(event.result)); });
        complete(Completion({}, m_records));
    }).loadPMSArticles();
}

void ChainRefreshFiles::record(const QString &chain, std::optional<Error> error,
                               const std::function<bool()> &save)
{
    // A failed save becomes the record's error, so that its success flag and its error always
    // agree.
    if (!error && !save())
        error = Error{"The file could not be written."};
    m_records.append({chain, !error, error});
}

} // namespace velk
