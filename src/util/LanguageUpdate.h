#pragma once

#include "events/Error.h"
#include "soap/Types.h"
#include "util/LocalisationStrings.h"

namespace velk {

/// One run of the language update: asks for the server's languages, then for all their files at once.
class LanguageUpdate : public QObject, public LocalisationStrings
{
public:
    using Done = std::function<void(const std::optional<Error> &)>;

    /// Starts at once. `done` is called when every file has settled, with the first error among them.
    explicit LanguageUpdate(Done done);

private:
    void fetch(const Text &language);
    void store(const QString &language, const std::optional<QList<Text>> &lines);
    void settle(const std::optional<Error> &error = {});

    Done m_done;
    int m_pending = 1; ///< The list itself, then also one for each file.
    std::optional<Error> m_firstError;
};

} // namespace velk
