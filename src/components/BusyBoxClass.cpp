#include "components/BusyBoxClass.h"

namespace velk {

BusyBoxClass &BusyBoxClass::open(const QString &messageText)
{
    return create<BusyBoxClass>("BusyBox", [&](BusyBoxClass &box) { box.messageText = messageText; });
}

} // namespace velk
