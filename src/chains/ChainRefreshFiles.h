#pragma once

#include "chains/Chain.h"

namespace velk {

/// How the refresh of one cached list went.
struct RefreshRecord {
    QString chain; ///< "locations" or "products".
    bool success = false;
    std::optional<Error> data; ///< Why it failed.
};

using ChainedRefreshFilesCompleteEvent =
    CompleteEvent<"onChainedRefreshFilesCompleteEvent", QList<RefreshRecord>>;

/// Reloads the locations and then the minibar articles into their files. A list that fails keeps its file.
class ChainRefreshFiles : public Chain
{
public:
    using Completion = ChainedRefreshFilesCompleteEvent;

    void start();

private:
    void loadArticles();
    void record(const QString &chain, std::optional<Error> error, const std::function<bool()> &save);

    QList<RefreshRecord> m_records;
};

} // namespace velk
