#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velk {

/// The client's images by role. Each is a glyph of the embedded fonts and the name of its tone in the theme.
class Assets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Empty for an unknown role, like tone().
    Q_INVOKABLE static QString glyph(const QString &role);
    Q_INVOKABLE static QString tone(const QString &role);

    /// The splash image that matches the screen's density.
    Q_INVOKABLE static QString splashRole();

    /// The role of a room-status code's icon; empty for a code that has none.
    static QString roomStatusRole(const QString &code);
};

} // namespace velk
