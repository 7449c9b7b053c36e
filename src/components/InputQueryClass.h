#pragma once

#include "components/LocalisablePopupBox.h"

namespace velk {

/// Asks for one line of text: the editor of a text row, and the prompt for the settings PIN.
class InputQueryClass : public velk::LocalisablePopupBox
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value MEMBER value NOTIFY valueChanged)
    Q_PROPERTY(bool valueIsMasked MEMBER valueIsMasked CONSTANT)

public:
    static InputQueryClass &open(const QString &titleText, const QString &value, bool valueIsMasked);

    QString value;
    bool valueIsMasked = false;

signals:
    void valueChanged();
};

} // namespace velk
