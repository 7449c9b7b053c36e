#pragma once

#include "renderer/ListPage.h"

namespace velk {

/// The page that lists whatever rows its wizard gives it.
class SimpleSelectTaskItemClass : public velk::ListPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto layout = "SimpleSelectTaskItem";

    RowList<StringDisplayObject> *list() override { return &m_list; }

    /// No earlier selection outlives new rows, but a single row is selected at once.
    void setRows(const QList<StringDisplayObject> &rows);

private:
    RowList<StringDisplayObject> m_list{{"label", &StringDisplayObject::name}};
};

} // namespace velk
