#include "chains/Chain.h"

#include "components/PopUpLayer.h"

namespace velk {

// A chain that never completes ends with the layer in which its boxes stand.
Chain::Chain() : QObject(&PopUpLayer::current()) {}

void Chain::complete(const ChainedEvent &event)
{
    dispatchEvent(event);
    deleteLater();
}

} // namespace velk
