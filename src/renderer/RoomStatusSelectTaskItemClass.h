#pragma once

#include "renderer/ListPage.h"

namespace velk {

/// The page of the room statuses that the server offers.
class RoomStatusSelectTaskItemClass : public velk::ListPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto layout = "RoomStatusSelectTaskItem";

    struct RoomStatusRow {
        int attr = 0; ///< The status number: its place in the server's list, which may have gaps.
        QString value;
    };

    RoomStatusSelectTaskItemClass();

    RowList<RoomStatusRow> *list() override { return &m_list; }

    void arrive() override;
    /// A status left selected by an earlier visit, perhaps for another room, is not enough.
    bool isComplete() const override { return m_changedSinceArrival && ListPage::isComplete(); }

private:
    void refresh() override;

    RowList<RoomStatusRow> m_list;
    bool m_changedSinceArrival = false;
};

} // namespace velk
