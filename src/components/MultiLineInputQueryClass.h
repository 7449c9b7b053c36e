#pragma once

#include "components/LocalisablePopupBox.h"

namespace velk {

/// Asks for a comment, and makes room for any settings rows that its opener adds to additionalGroup().
class MultiLineInputQueryClass : public velk::LocalisablePopupBox
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString promptText MEMBER promptText CONSTANT)
    Q_PROPERTY(QString value MEMBER value NOTIFY valueChanged)

public:
    static MultiLineInputQueryClass &open(const QString &titleText, const QString &promptText);

    QQuickItem &additionalGroup();

    QString promptText;
    QString value;

signals:
    void valueChanged();
};

} // namespace velk
