#include "domain/AppSettings.h"

namespace velk {

AppSettings &AppSettings::current()
{
    static AppSettings settings;
    return settings;
}

} // namespace velk
