#include "domain/SettingsFile.h"

#include "platform/Directories.h"
#include "platform/ObjectFile.h"
#include "platform/credentials/CredentialStore.h"

#include <cmath>
#include <map>

namespace velk {
namespace {

constexpr auto className = "AppSettings";
constexpr auto scaleName = "customAppScale";

/// A field under the name that it is stored by.
struct Field {
    const char *name;
    std::variant<QString AppSettings::*, bool AppSettings::*, int AppSettings::*, double AppSettings::*,
                 QDateTime AppSettings::*>
        member;
};

constexpr Field fields[] = {
    {"server", &AppSettings::server},
    {"port", &AppSettings::port},
    {"username", &AppSettings::username},
    {"password", &AppSettings::password},
    {"language", &AppSettings::language},
    {"refreshPeriod", &AppSettings::refreshPeriod},
    {"loadNull", &AppSettings::loadNull},
    {"rememberUser", &AppSettings::rememberUser},
    {"keepLoggedIn", &AppSettings::keepLoggedIn},
    {"secureConnection", &AppSettings::secureConnection},
    {"forceServicesAuth", &AppSettings::forceServicesAuth},
    {"servicesUsername", &AppSettings::servicesUsername},
    {"servicesPassword", &AppSettings::servicesPassword},
    {scaleName, &AppSettings::customAppScale},
    {"locationSearchDefKeyboard", &AppSettings::locationSearchDefKeyboard},
    {"broadbandMode", &AppSettings::broadbandMode},
    {"roomStatsEnabled", &AppSettings::roomStatsEnabled},
    {"minibarPostingType", &AppSettings::minibarPostingType},
    {"minibarGuestModeIdentType", &AppSettings::minibarGuestModeIdentType},
    {"lastFilesRefreshTime", &AppSettings::lastFilesRefreshTime},
};

constexpr std::pair<const char *, QString AppSettings::*> secrets[] = {
    {"password", &AppSettings::password},
    {"servicesPassword", &AppSettings::servicesPassword},
};

template <class T>
void load(T &field, const amf::Value &stored)
{
    if (const T *value = std::get_if<T>(&stored.variant()))
        field = *value;
}

void load(int &field, const amf::Value &stored)
{
    if (const auto number = stored.toInteger(); number && std::in_range<int>(*number))
        field = int(*number);
}

void load(QDateTime &field, const amf::Value &stored)
{
    if (const auto time = stored.toDateTime(); time && time->isValid())
        field = *time;
}

double usableScale(const amf::Object &stored)
{
    const double scale = stored.value(scaleName).toNumber().value_or(0);
    return std::isfinite(scale) && scale > 0 ? scale : AppSettings().customAppScale;
}

QString filePath()
{
    return Directories::storage().filePath(SettingsFile::fileName);
}

/// The file's object of whatever class; an empty one when it holds none.
amf::Object storedObject()
{
    return ObjectFile::readObjectFromFile(filePath())
        .value_or(amf::Value())
        .toObject()
        .value_or(amf::Object());
}

/// Kept from a read to the writes after it, as it knows which secrets could not be read.
CredentialStore &credentials()
{
    static std::map<QString, CredentialStore> stores;
    const QDir storage = Directories::storage();
    return stores.try_emplace(storage.path(), storage).first->second;
}

} // namespace

std::optional<AppSettings> SettingsFile::read()
{
    const amf::Object stored = storedObject();
    if (stored.className != className)
        return std::nullopt;

    AppSettings settings;
    for (const Field &field : fields)
        std::visit([&](auto member) { load(settings.*member, stored.value(field.name)); }, field.member);
    // Older files hold the secrets in the clear; those serve until the next write moves them.
    for (const auto &[name, member] : secrets)
        settings.*member = credentials().read(name).value_or(settings.*member);
    settings.customAppScale = usableScale(stored);
    settings.loadNull = false;
    return settings;
}

bool SettingsFile::holdsRecord()
{
    return storedObject().className == className;
}

bool SettingsFile::write(const AppSettings &settings)
{
    // The secrets go first: the previous file may be the only place that has them.
    AppSettings withoutSecrets = settings;
    for (const auto &[name, member] : secrets) {
        if (!credentials().write(name, std::exchange(withoutSecrets.*member, {})))
            return false;
    }

    amf::Object object{className, {}};
    for (const Field &field : fields)
        std::visit(
            [&](auto member) {
                object.members.append({field.name, withoutSecrets.*member});
            },
            field.member);
    return ObjectFile::writeObjectToFile(object, filePath());
}

double SettingsFile::readDensityScale()
{
    return usableScale(storedObject());
}

} // namespace velk
