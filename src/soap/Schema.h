#pragma once

#include "soap/QName.h"

#include <map>
#include <span>

namespace velk {

/// A field of a record or a part of a message.
struct ElementDeclaration {
    std::string_view name;
    std::string_view type; ///< With a prefix. "p:T[]" is a SOAP array that has no type name of its own.
    bool nillable = false;
};

/// A named sequence of elements: a message, or the wrapper element that restates it in a schema.
struct Message {
    std::string_view name;
    std::span<const ElementDeclaration> parts = {};
};

/// A record type, or with `arrayType` a SOAP array type.
struct ComplexType {
    std::string_view name;
    std::string_view base = {};
    std::span<const ElementDeclaration> elements = {}; ///< Its own, which follow those of the base.
    std::string_view arrayType = {};                   ///< The item type and "[]".
};

/// The namespace that each prefix stands for.
using Prefixes = std::map<std::string_view, std::string_view>;

/// One XML Schema document. It views constant tables, so that making one parses nothing.
struct Schema {
    Prefixes prefixes; ///< Besides "xsd" and "soapenc", which every document has.
    std::span<const ComplexType> types = {};
    std::span<const Message> elements = {};
    std::string_view targetNamespace = {};

    QName resolve(std::string_view prefixedName) const;
};

/// A copy of a configured namespace that lasts for the run, as the registry's names must.
std::string_view internNamespace(const QString &uri);

} // namespace velk
