#pragma once

#include <ctime>
#include <fstream>
#include <string>

namespace velk::bench {

/// The CPU time of all threads of this process, which other load on the machine disturbs little.
inline double cpuMilliseconds()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

/// A memory figure of this process: "VmRSS" is what is resident now, "VmHWM" its peak.
inline double statusMegabytes(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ':'))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    std::abort();
}

} // namespace velk::bench
