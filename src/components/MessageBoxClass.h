#pragma once

#include "components/LocalisablePopupBox.h"

namespace velk {

/// A title, a text and an OK button.
class MessageBoxClass : public velk::LocalisablePopupBox
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString messageText MEMBER messageText CONSTANT)

public:
    static MessageBoxClass &open(const QString &titleText, const QString &messageText);

    QString messageText;
};

} // namespace velk
