/*
 * Fills the list from a flat reply in which names and ids alternate; after an error the old rows
 * stay.
 */
#include "renderer/AttendantSelectTaskItemClass.h"

#include "chains/pdacontroller/ListChains.h"
#include "util/Replies.h"

namespace velk {

void AttendantSelectTaskItemClass::refresh()
{
    createChain<ChainLoadLoggedOnUsers>([this](const auto &event) {
        if (event.error)
            return;
        const QList<Text> texts = textsOf(event.result);
        QList<Attendant> attendants;
        // An unpaired last text is dropped: five texts give two pairs at most.
        for (qsizetype i = 0; i + 1 < texts.size(); i += 2) {
            if (texts[i]) // tasks are asked for by name
                attendants.append({*texts[i], texts[i + 1].value_or("")});
        }
        m_list.setRows(attendants);
    }).loadLoggedOnUsers();
}

} // namespace velk
