#include "components/PopUpLayer.h"

#include "components/LocalisablePopupBox.h"

#include <algorithm>

namespace velk {
namespace {

PopUpLayer *currentLayer = nullptr;

} // namespace

PopUpLayer::PopUpLayer(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    currentLayer = this;
}

PopUpLayer::~PopUpLayer()
{
    qDeleteAll(std::exchange(m_boxes, {}));
    currentLayer = nullptr;
}

PopUpLayer &PopUpLayer::current()
{
    Q_ASSERT(currentLayer);
    return *currentLayer;
}

void PopUpLayer::add(LocalisablePopupBox &box)
{
    m_boxes.append(&box);
    restack();
}

bool PopUpLayer::remove(LocalisablePopupBox &box)
{
    if (!m_boxes.removeOne(&box))
        return false;
    Layout::discard(box);
    restack();
    return true;
}

void PopUpLayer::goBack()
{
    if (blocking())
        (*std::ranges::max_element(m_boxes, {}, &LocalisablePopupBox::keyPriority))->close();
}

void PopUpLayer::restack()
{
    for (LocalisablePopupBox *box : std::as_const(m_boxes))
        box->setEnabled(box == m_boxes.last());
    if (blocking())
        m_boxes.last()->setFocus(true);
    emit boxesChanged();
}

} // namespace velk
