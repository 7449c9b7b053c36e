/*
 * Expands prefixed names through a schema's table, and keeps copies of namespaces for views to
 * refer to.
 */
#include "soap/Schema.h"

#include <set>
#include <string>

namespace velk {

QName Schema::resolve(std::string_view prefixedName) const
{
    const auto prefix = prefixOf(prefixedName);
    const auto name = localNameOf(prefixedName);
    if (prefix == "xsd")
        return {xmlns::Schema, name};
    if (prefix == "soapenc")
        return {xmlns::Encoding, name};
    // A prefix that the table lacks throws std::out_of_range.
    return {prefixes.at(prefix), name};
}

std::string_view internNamespace(const QString &uri)
{
    static std::set<std::string> uris;
    // Nothing is erased and set nodes do not move, so earlier views stay valid.
    return *uris.insert(uri.toStdString()).first;
}

} // namespace velk
