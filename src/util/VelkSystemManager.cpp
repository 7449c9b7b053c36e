#include "util/VelkSystemManager.h"

#include "domain/SettingsFile.h"
#include "util/VelkDensityUtil.h"

namespace velk {

VelkSystemManager::VelkSystemManager()
    : customScale(SettingsFile::readDensityScale()),
      m_deviceScale(
          VelkDensityUtil::getDPIScale(applicationDPI, VelkDensityUtil::getRuntimeDPI()).value_or(1))
{}

} // namespace velk
