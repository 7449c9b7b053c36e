#include "components/MessageBoxClass.h"

namespace velk {

MessageBoxClass &MessageBoxClass::open(const QString &titleText, const QString &messageText)
{
    return create<MessageBoxClass>("MessageBox", [&](MessageBoxClass &box) {
        box.titleText = titleText;
        box.messageText = messageText;
    });
}

} // namespace velk
