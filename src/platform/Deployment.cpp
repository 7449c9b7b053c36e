#include "platform/Deployment.h"

#include <QHash>
#include <QTextStream>

namespace velk {
namespace {

/// The non-empty values of an INI file by "section/key", each as it stands. QSettings would give commas,
/// semicolons, quotes and backslashes a meaning, and so change a password.
QHash<QString, QString> readIni(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    QHash<QString, QString> values;
    QString section;
    for (QTextStream stream(&file); !stream.atEnd();) {
        const QString line = stream.readLine().trimmed();
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.sliced(1).chopped(1).trimmed();
        else if (const QString value = line.section('=', 1).trimmed(); !value.isEmpty())
            values[section + '/' + line.section('=', 0, 0).trimmed()] =
                value; // a comment's key is never asked for
    }
    return values;
}

} // namespace

Deployment Deployment::read(const QDir &installation)
{
    const auto values = readIni(installation.filePath("deployment.ini"));
    const Deployment shipped;
    return {
        .serviceUser = values.value("service-account/user", shipped.serviceUser),
        .servicePassword = values.value("service-account/password"),
        .transferObjectNamespace =
            values.value("namespaces/transfer-object", shipped.transferObjectNamespace),
        .domainNamespace = values.value("namespaces/domain", shipped.domainNamespace),
        .settingsPin = values.value("settings/pin"),
        .makerCompany = values.value("maker/company"),
        .makerUrl = values.value("maker/url"),
    };
}

Deployment &Deployment::current()
{
    static Deployment deployment;
    return deployment;
}

} // namespace velk
