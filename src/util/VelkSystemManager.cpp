#include "util/VelkSystemManager.h"

#include "domain/SettingsFile.h"
#include "platform/Directories.h"
#include "platform/PrivateFile.h"
#include "platform/credentials/CredentialStore.h"
#include "util/Constants.h"
#include "util/LanguageFile.h"
#include "util/VelkDensityUtil.h"

namespace velk {
namespace {

/// Nothing of this run has written yet, so each copy that a save puts beside its file is left over from a
/// save that was killed.
void removeLeftoversOfSaves()
{
    const QDir storage = Directories::storage();
    PrivateFile::removeLeftovers(storage, {Constants::settingsFileName, Constants::locationsFileName,
                                           Constants::servicesFileName, Constants::pmsArticlesFileName});
    LanguageFile::removeLeftovers(storage);
    CredentialStore::removeLeftovers(storage);
}

} // namespace

VelkSystemManager::VelkSystemManager()
    : m_deviceScale(
        VelkDensityUtil::getDPIScale(applicationDPI, VelkDensityUtil::getRuntimeDPI()).value_or(1))
{
    removeLeftoversOfSaves();
    customScale = SettingsFile::readDensityScale();
}

} // namespace velk
