/*
 * Sorts the device into a density class by its system, screen size and reported density, and
 * divides two classes to get a scale.
 */
#include "util/VelkDensityUtil.h"

#include "platform/Device.h"

#include <algorithm>

namespace velk {

VelkDPIClassification VelkDensityUtil::getRuntimeDPI()
{
    const Device &device = Device::current();
    const int longerSide = std::max(device.screenResolution.width(), device.screenResolution.height());
    // The two system checks come first because they override the reported density.
    if (device.os.contains("iPad") && longerSide > 2000)
        return DPI_640;
    if (device.os == "Mac OS 10.6.5")
        return DPI_320;
    if (device.screenDpi < 200)
        return DPI_160;
    // The limits are uneven: 280 still gives DPI_240, 281 gives DPI_320 and 400 gives DPI_400.
    if (device.screenDpi <= 280)
        return DPI_240;
    if (device.screenDpi < 400)
        return DPI_320;
    return device.screenDpi < 480 ? DPI_400 : DPI_480;
}

std::optional<double> VelkDensityUtil::getDPIScale(int applicationDpi, int deviceDpi)
{
    const auto isClass = [](int dpi) {
        return std::ranges::count(std::array{DPI_120, DPI_160, DPI_240, DPI_320, DPI_400, DPI_480, DPI_640},
                                  dpi);
    };
    if (!isClass(applicationDpi) || !isClass(deviceDpi))
        return {};
    // From 240 to 320 this gives about 1.33.
    return double(deviceDpi) / applicationDpi;
}

} // namespace velk
