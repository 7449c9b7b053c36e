#include "components/MultiLineInputQueryClass.h"

#include "util/Helper.h"

namespace velk {

MultiLineInputQueryClass &MultiLineInputQueryClass::open(const QString &titleText, const QString &promptText)
{
    return create<MultiLineInputQueryClass>("MultiLineInputQuery", [&](MultiLineInputQueryClass &box) {
        box.titleText = titleText;
        box.promptText = promptText;
    });
}

QQuickItem &MultiLineInputQueryClass::additionalGroup()
{
    return *Helper::findChild(this, "additionalGroup");
}

} // namespace velk
