#include "service/common/ServiceSchema.h"

#include "platform/Deployment.h"

namespace velk {

ServiceSchema::ServiceSchema(std::string_view serviceNamespace)
    : m_prefixes{{"service", serviceNamespace},
                 {"transfer", internNamespace(Deployment::current().transferObjectNamespace)},
                 {"domain", internNamespace(Deployment::current().domainNamespace)}}
{}

void ServiceSchema::add(std::string_view prefix, std::span<const ComplexType> types,
                        std::span<const Message> elements)
{
    schemas.push_back({m_prefixes, types, elements});
    targetNamespaces.push_back(m_prefixes.at(prefix));
}

} // namespace velk
