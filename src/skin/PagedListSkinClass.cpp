#include "skin/PagedListSkinClass.h"

#include <algorithm>

namespace velk {

void PagedListSkinClass::tapIndicator(qreal position)
{
    if (dragging || !touchInteraction || pageCount == 0)
        return;
    const qreal half = indicatorSize / 2.0;
    const qreal extent = (pageCount - 1) * indicatorSize + half;
    const qreal fromFirstDot = std::clamp(position, 0.0, extent) - half;
    emit scrollToPageIndex(std::clamp(qRound(fromFirstDot / extent * pageCount), 0, pageCount - 1), true);
}

void PagedListSkinClass::realign()
{
    if (getCurrentPageIndex() != -1)
        emit scrollToPageIndex(getCurrentPageIndex(), false);
}

} // namespace velk
