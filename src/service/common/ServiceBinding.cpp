#include "service/common/ServiceBinding.h"

#include "service/common/ServiceSchema.h"
#include "soap/OperationDescriptor.h"
#include "soap/WireTypeRegistry.h"

#include <algorithm>

namespace velk {

using namespace Qt::StringLiterals;

ServiceBinding::ServiceBinding(const Text &destination, const Text &rootURL, const Contract &contract,
                               const ServiceSchema &holder)
    : VELKWebService(destination, rootURL.value_or(u"http://localhost:8080"_s + contract.path)),
      m_schemaMgr(std::make_shared<SchemaSet>()),
      m_operations(contract.operations.begin(), contract.operations.end())
{
    for (std::size_t i = 0; i < holder.schemas.size(); ++i) {
        Schema schema = holder.schemas[i];
        schema.targetNamespace = holder.targetNamespaces[i];
        m_schemaMgr->add(std::move(schema));
    }
    for (OperationDescriptor &operation : m_operations) {
        operation.encodingNamespace = contract.encodingNamespace;
        operation.schemas = m_schemaMgr.get();
    }
    const Schema &serviceDocument = m_schemaMgr->document(contract.encodingNamespace);
    for (const auto &[type, wireClass] : contract.registrations)
        WireTypeRegistry::instance().add(serviceDocument.resolve(type), {wireClass, m_schemaMgr});
}

ServiceBinding::~ServiceBinding() = default;

const OperationDescriptor &ServiceBinding::operation(std::string_view name) const
{
    const auto found = std::ranges::find(m_operations, name, &OperationDescriptor::name);
    if (found == m_operations.end())
        throw std::out_of_range("The service has no operation " + std::string(name));
    return *found;
}

std::shared_ptr<CallToken> ServiceBinding::invoke(std::string_view name,
                                                  std::initializer_list<Value> arguments)
{
    auto token = std::make_shared<CallToken>();
    call(operation(name), arguments, token);
    return token;
}

} // namespace velk
