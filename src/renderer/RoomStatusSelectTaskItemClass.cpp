#include "renderer/RoomStatusSelectTaskItemClass.h"

#include "chains/pdacontroller/ListChains.h"
#include "skin/Assets.h"
#include "util/Replies.h"

namespace velk {

RoomStatusSelectTaskItemClass::RoomStatusSelectTaskItemClass()
    : m_list{{"label", &RoomStatusRow::value}, {"statusIcon", [](const RoomStatusRow &row) {
                                                    return Assets::roomStatusRole(QString::number(row.attr));
                                                }}}
{
    connect(&m_list, &SelectionList::selectedIndexChanged, this, [this] { m_changedSinceArrival = true; });
}

void RoomStatusSelectTaskItemClass::arrive()
{
    m_changedSinceArrival = false;
    ListPage::arrive();
}

void RoomStatusSelectTaskItemClass::refresh()
{
    createChain<ChainLoadAvailableRoomStatuses>([this](const auto &event) {
        if (event.error) {
            if (m_list.rows().isEmpty())
                forgetLoad();
            return;
        }
        const QList<Text> entries = textsOf(event.result);
        QList<RoomStatusRow> rows;
        for (int number = 0; number < entries.size(); ++number) {
            if (entries[number])
                rows.append({number, strings().getText("room.status" + *entries[number])});
        }
        m_list.setRows(rows);
    }).loadAvailableRoomStatuses();
}

} // namespace velk
