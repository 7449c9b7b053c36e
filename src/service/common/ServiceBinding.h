#pragma once

#include "service/common/VELKWebService.h"

#include <vector>

namespace velk {

class SchemaSet;
class ServiceSchema;

/// The base of a service's binding: describes the service's operations and types to the codec.
class ServiceBinding : public VELKWebService
{
public:
    /// The class that carries the values of an XML type.
    struct Registration {
        std::string_view type; ///< With a prefix of the service's schema.
        const WireClass *wireClass;
    };

    /// What a service's table says.
    struct Contract {
        QLatin1StringView path;
        std::string_view encodingNamespace;
        std::span<const OperationDescriptor> operations;
        std::span<const Registration> registrations;
    };

    /// Throws std::out_of_range when the service has no operation of this name.
    const OperationDescriptor &operation(std::string_view name) const;

protected:
    ServiceBinding(const Text &destination, const Text &rootURL, const Contract &contract,
                   const ServiceSchema &holder);
    ~ServiceBinding();

    std::shared_ptr<CallToken> invoke(std::string_view name, std::initializer_list<Value> arguments);

private:
    std::shared_ptr<SchemaSet> m_schemaMgr;
    std::vector<OperationDescriptor> m_operations;
};

} // namespace velk
