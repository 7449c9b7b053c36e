#pragma once

#include "components/LocalisablePopupBox.h"

namespace velk {

/// The stepper for the display scale, in percent.
class PlusMinusQueryClass : public velk::LocalisablePopupBox
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString valueName READ valueName NOTIFY valueChanged)

public:
    static constexpr int minValue = 50;
    static constexpr int maxValue = 150;
    static constexpr int defValue = 100;

    using NameOfValue = std::function<QString(double)>;
    static PlusMinusQueryClass &open(const QString &titleText, double value, const NameOfValue &nameOfValue);

    double value() const { return m_value; }
    QString valueName() const { return m_nameOfValue(m_value); }

    Q_INVOKABLE void plus() { setValue(m_value >= maxValue ? maxValue : m_value + step); }
    Q_INVOKABLE void minus() { setValue(m_value <= minValue ? minValue : m_value - step); }
    Q_INVOKABLE void automatic() { setValue(defValue); }

signals:
    void valueChanged();

private:
    static constexpr int step = 10;

    void setValue(double value);

    double m_value = 0;
    NameOfValue m_nameOfValue;
};

} // namespace velk
