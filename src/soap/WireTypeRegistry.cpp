/*
 * Keeps one entry for each type, the first that was added. Nodes of a std::map do not move, so a
 * pointer from find stays valid while more are added.
 */
#include "soap/WireTypeRegistry.h"

namespace velk {

WireTypeRegistry &WireTypeRegistry::instance()
{
    static WireTypeRegistry registry;
    return registry;
}

void WireTypeRegistry::add(const QName &type, const Entry &entry)
{
    m_entries.try_emplace(type, entry);
}

const WireTypeRegistry::Entry *WireTypeRegistry::find(const QName &type) const
{
    const auto found = m_entries.find(type);
    return found == m_entries.end() ? nullptr : &found->second;
}

} // namespace velk
