#pragma once

namespace velk {

/// Decides, before anything else exists, by how much the whole interface is scaled in this run. It first
/// clears the storage of what saves that were killed left behind.
class VelkSystemManager
{
public:
    static constexpr int applicationDPI = 240; ///< The density for which every layout size is given.

    VelkSystemManager();

    double customScale; ///< The user's scale, in percent.

    /// Physical pixels to a layout unit.
    double densityScale() const { return m_deviceScale * customScale / 100; }

private:
    double m_deviceScale;
};

} // namespace velk
