#pragma once

#include "util/LocalisationStrings.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velk {

/// The text lookup, for layouts.
class Strings : public QObject, public LocalisationStrings
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static QString getText(const QString &key) { return strings().getText(key); }
};

} // namespace velk
