#pragma once

#include "soap/Schema.h"

#include <vector>

namespace velk {

/// The base of a service's schema holder: its documents, and the target namespace of each.
class ServiceSchema
{
public:
    std::vector<Schema> schemas;
    std::vector<std::string_view> targetNamespaces;

protected:
    /// The documents know the service's namespace as "service", and the two of the deployment as
    /// "transfer" and "domain".
    explicit ServiceSchema(std::string_view serviceNamespace);

    void add(std::string_view prefix, std::span<const ComplexType> types,
             std::span<const Message> elements = {});

private:
    Prefixes m_prefixes;
};

} // namespace velk
