#include "service/common/ServiceClient.h"

#include "domain/AppSettings.h"

namespace velk {

using namespace Qt::StringLiterals;

QString endpointFromSettings(QLatin1StringView path)
{
    const AppSettings &settings = AppSettings::current();
    return (settings.secureConnection ? u"https://"_s : u"http://"_s) + settings.server + u':' + settings.port
           + path;
}

} // namespace velk
