#pragma once

#include "soap/Schema.h"
#include "soap/WireType.h"

namespace velk {

/// The schema documents of one service, each of which imports the others. Types are resolved on first use.
class SchemaSet
{
public:
    void add(Schema schema);

    /// The document of a target namespace, which must be in the set.
    const Schema &document(std::string_view targetNamespace) const;

    /// A simple type, or a type in the WireTypeRegistry as this set, or else another, declares it.
    const WireType *findType(const QName &name) const;

    /// The type of a part of a message in the namespace `uri`. The generic type, xsd:Object, stands for
    /// what the message's wrapper element says.
    const WireType &partType(std::string_view uri, const Message &message, std::size_t index) const;

private:
    const WireType &type(const QName &name) const;
    const WireType &resolve(const Schema &schema, const ComplexType &declaration,
                            const WireClass &wireClass) const;
    void addMembers(WireType &record, const Schema &schema, const ComplexType &declaration) const;

    std::vector<Schema> m_schemas;
    mutable std::map<QName, WireType> m_resolved;
};

} // namespace velk
