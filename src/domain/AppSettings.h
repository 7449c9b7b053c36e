#pragma once

#include <QDateTime>
#include <QString>

namespace velk {

/// The device's configuration: where the server is, who the runner is, and a few behaviour switches.
struct AppSettings {
    QString server = "localhost";
    QString port = "8270";
    QString username;
    QString password; ///< The runner's PIN. A secret.
    QString language = "EN";
    int refreshPeriod = 0; ///< In minutes; 0 is never.
    bool loadNull = false; ///< This run found no stored record: it is a first start.
    bool rememberUser = false;
    bool keepLoggedIn = false;
    bool secureConnection = false;
    bool forceServicesAuth = true;
    QString servicesUsername;
    QString servicesPassword;          ///< A secret.
    double customAppScale = 100;       ///< In percent; read at start only.
    int locationSearchDefKeyboard = 0; ///< 0 is numeric, 1 the default keyboard.
    bool broadbandMode = false;        ///< Room wizards ask the server for locations, not the cache.
    bool roomStatsEnabled = false;     ///< Room mode: inspection first asks for a room.
    int minibarPostingType = 0;
    int minibarGuestModeIdentType = 0;
    QDateTime lastFilesRefreshTime = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);

    bool operator==(const AppSettings &) const = default;

    /// The record in force. It is never replaced by another object; its fields change in place.
    static AppSettings &current();
};

} // namespace velk
