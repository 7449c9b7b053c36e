#include "renderer/SimpleSelectTaskItemClass.h"

namespace velk {

void SimpleSelectTaskItemClass::setRows(const QList<StringDisplayObject> &rows)
{
    m_list.setRows(rows);
    if (rows.size() == 1)
        m_list.select(0);
}

} // namespace velk
