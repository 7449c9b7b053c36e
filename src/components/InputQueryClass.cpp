#include "components/InputQueryClass.h"

namespace velk {

InputQueryClass &InputQueryClass::open(const QString &titleText, const QString &value, bool valueIsMasked)
{
    return create<InputQueryClass>("InputQuery", [&](InputQueryClass &box) {
        box.titleText = titleText;
        box.value = value;
        box.valueIsMasked = valueIsMasked;
    });
}

} // namespace velk
