/*
 * Fetches the language list, requests each file from within that reply, and stores each answer as
 * it arrives. Every request ends in exactly one settle, which counts down the shared m_pending and
 * calls m_done at zero.
 */
#include "util/LanguageUpdate.h"

#include "platform/Directories.h"
#include "service/guiclientcontroller/GuiControllerServiceClient.h"
#include "soap/EncodingError.h"
#include "util/AppBase.h"
#include "util/Replies.h"

namespace velk {

LanguageUpdate::LanguageUpdate(Done done) : m_done(std::move(done))
{
    AppBase::guiClientController().getLanguages()->addResponder(
        this,
        [this](const ResultEvent &event) {
            for (const Text &language : textsOf(event.result.as<ArrayOf_soapenc_string>()))
                fetch(language);
            // This settles the list itself and has to follow the loop, since a fetch can settle at
            // once and would otherwise bring the count to zero early. With two languages the count
            // goes 1, 3, 2, then 0 after both files.
            settle();
        },
        [this](const FaultEvent &event) { settle(strings().translated(event.fault).toError()); });
}

void LanguageUpdate::fetch(const Text &language)
{
    ++m_pending;
    try {
        AppBase::guiClientController().getLanguageFile(language)->addResponder(
            this,
            [this, language](const ResultEvent &event) {
                const auto lines = event.result.as<ArrayOf_soapenc_string>();
                // A missing list is passed on as none and becomes an error, while an empty one is
                // stored. A missing name becomes "", which the write refuses.
                store(language.value_or(""), lines ? std::optional(textsOf(lines)) : std::nullopt);
            },
            [this](const FaultEvent &event) { settle(strings().translated(event.fault).toError()); });
    } catch (const EncodingError &) {
        // A name from the server that no request can carry. The encoder's reason is in English.
        settle(Error{strings().getText("velk.request.notsent")});
    }
}

void LanguageUpdate::store(const QString &language, const std::optional<QList<Text>> &lines)
{
    if (lines && LanguageFile::write(Directories::storage(), language, *lines))
        settle();
    else
        settle(Error{strings().getText("velk.language.notstored") + " (" + language + ')'});
}

void LanguageUpdate::settle(const std::optional<Error> &error)
{
    if (!m_firstError)
        m_firstError = error;
    if (--m_pending == 0)
        m_done(m_firstError);
}

} // namespace velk
