#pragma once

#include "soap/SchemaSet.h"

namespace velk {

/// One operation of a service, in rpc style with SOAP encoding.
struct OperationDescriptor {
    static constexpr char SoapAction[] = "\"\"";

    std::string_view name; ///< Differs from the input message's for the second form of an operation.
    Message input;
    Message output; ///< With one part at most.
    std::string_view encodingNamespace = {};
    const SchemaSet *schemas = nullptr;

    const WireType &partType(const Message &message, std::size_t index) const
    {
        return schemas->partType(encodingNamespace, message, index);
    }
};

} // namespace velk
