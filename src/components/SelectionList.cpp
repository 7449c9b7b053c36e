#include "components/SelectionList.h"

#include "util/Helper.h"

namespace velk {

void SelectionList::select(int index)
{
    if (index < 0 || index >= rowCount())
        index = -1;
    if (std::exchange(m_selectedIndex, index) != index)
        emit selectedIndexChanged();
}

void SelectionList::pick(int index)
{
    select(index);
    if (hasSelection())
        emit picked();
}

void SelectionList::scrollToSelection()
{
    Helper::scrollToIndex(m_view, m_selectedIndex);
}

} // namespace velk
