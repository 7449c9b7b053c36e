#pragma once

#include <optional>

namespace velk {

enum VelkDPIClassification {
    DPI_120 = 120,
    DPI_160 = 160,
    DPI_240 = 240,
    DPI_320 = 320,
    DPI_400 = 400,
    DPI_480 = 480,
    DPI_640 = 640,
};

/// The device's density class, and the scale between two classes.
namespace VelkDensityUtil {

VelkDPIClassification getRuntimeDPI();

/// None unless both densities are classes.
std::optional<double> getDPIScale(int applicationDpi, int deviceDpi);

} // namespace VelkDensityUtil
} // namespace velk
