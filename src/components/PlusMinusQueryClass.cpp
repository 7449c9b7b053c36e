#include "components/PlusMinusQueryClass.h"

namespace velk {

PlusMinusQueryClass &PlusMinusQueryClass::open(const QString &titleText, double value,
                                               const NameOfValue &nameOfValue)
{
    return create<PlusMinusQueryClass>("PlusMinusQuery", [&](PlusMinusQueryClass &box) {
        box.titleText = titleText;
        box.m_value = value;
        box.m_nameOfValue = nameOfValue;
    });
}

void PlusMinusQueryClass::setValue(double value)
{
    m_value = value;
    emit valueChanged();
}

} // namespace velk
