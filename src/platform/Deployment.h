#pragma once

#include <QDir>
#include <QString>

namespace velk {

/// What an installation configures in its deployment.ini. The initial values are the shipped defaults.
struct Deployment {
    QString serviceUser = "velkuser";
    QString servicePassword;
    QString transferObjectNamespace = "urn:example:velk:transfer";
    QString domainNamespace = "urn:example:velk:domain";
    QString settingsPin;
    QString makerCompany;
    QString makerUrl;

    bool operator==(const Deployment &) const = default;

    /// Reads the installation's file. What is missing or empty there keeps its default.
    static Deployment read(const QDir &installation);

    /// The values in force: the defaults until the application has read its file.
    static Deployment &current();
};

} // namespace velk
