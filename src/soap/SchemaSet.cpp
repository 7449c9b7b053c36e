/*
 * Finds the wire type for a qualified name and builds it from the schema documents when it is
 * first needed. findType() tries the types resolved so far, the simple types, this set's documents
 * and at last the set that the registry names. resolve() and addMembers() build a type, and look
 * up the types of its items or members through type(), which leads back to findType(). Built types
 * stay in m_resolved and point to one another, so they are valid only as long as their set.
 * Lookups write to that map although they are const, so threads that share a set need a lock of
 * their own.
 */
#include "soap/SchemaSet.h"

#include "soap/WireTypeRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace velk {
namespace {

using Kind = WireType::Kind;

const WireType *findSimpleType(const QName &name)
{
    // Built once and kept for the run, so the pointers handed out stay valid. Each of the eight
    // kinds is entered under both namespaces, so "xsd:int" and "soapenc:int" are two types of one
    // kind.
    static const auto types = [] {
        constexpr std::pair<std::string_view, Kind> kinds[] = {
            {"string", Kind::String},     {"boolean", Kind::Boolean},    {"byte", Kind::Byte},
            {"int", Kind::Int},           {"long", Kind::Long},          {"double", Kind::Double},
            {"dateTime", Kind::DateTime}, {"base64Binary", Kind::Base64}};
        std::map<QName, WireType> types;
        for (const auto uri : {xmlns::Schema, xmlns::Encoding}) {
            for (const auto &[name, kind] : kinds)
                types.emplace(QName{uri, name}, WireType{{uri, name}, kind});
        }
        return types;
    }();
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

/// Finds what a well-formed contract cannot lack.
template <class Range, class Predicate>
const auto &declared(const Range &range, std::string_view name, Predicate matches)
{
    const auto found = std::ranges::find_if(range, matches);
    // A gap in the contract is a logic_error, as opposed to the DecodingError for a bad reply.
    if (found == range.end())
        throw std::logic_error("The service's contract does not declare " + std::string(name));
    return *found;
}

} // namespace

void SchemaSet::add(Schema schema)
{
    // May move the documents, so a reference from document() must not be kept across this call.
    // Resolved types hold no reference to a document.
    m_schemas.push_back(std::move(schema));
}

const Schema &SchemaSet::document(std::string_view targetNamespace) const
{
    return declared(m_schemas, targetNamespace,
                    [&](const Schema &schema) { return schema.targetNamespace == targetNamespace; });
}

const WireType *SchemaSet::findType(const QName &name) const
{
    // This also finds a type that is still being built, which is what ends the recursion for a
    // type that contains itself.
    if (const auto found = m_resolved.find(name); found != m_resolved.end())
        return &found->second;
    if (const WireType *simple = findSimpleType(name))
        return simple;
    const auto *entry = WireTypeRegistry::instance().find(name);
    if (!entry)
        return nullptr;
    // Both name and namespace must match, as two documents may use the same local name.
    for (const Schema &schema : m_schemas) {
        const auto declaration = std::ranges::find(schema.types, name.name, &ComplexType::name);
        if (schema.targetNamespace == name.uri && declaration != schema.types.end())
            return &resolve(schema, *declaration, *entry->wireClass);
    }
    // If the registry names this very set, the search is over, and asking again would recurse
    // without end.
    return entry->declaredBy.get() == this ? nullptr : entry->declaredBy->findType(name);
}

const WireType &SchemaSet::partType(std::string_view uri, const Message &message, std::size_t index) const
{
    const Schema &schema = document(uri);
    const QName name = schema.resolve(message.parts[index].type);
    // Any other type is taken as the message states it. For xsd:Object the part at the same index
    // of the wrapper decides, and the wrapper is picked by its name and its number of parts.
    if (name != QName{xmlns::Schema, "Object"})
        return type(name);

    // An overloaded operation has one wrapper element for each signature.
    const Message &wrapper = declared(schema.elements, message.name, [&](const Message &element) {
        return element.name == message.name && element.parts.size() == message.parts.size();
    });
    return type(schema.resolve(wrapper.parts[index].type));
}

// Like findType(), but for names that the contract itself uses, where finding nothing is an error.
const WireType &SchemaSet::type(const QName &name) const
{
    const WireType *found = findType(name);
    if (!found)
        throw std::logic_error("No class is registered for " + std::string(name.name));
    return *found;
}

const WireType &SchemaSet::resolve(const Schema &schema, const ComplexType &declaration,
                                   const WireClass &wireClass) const
{
    const QName name{schema.targetNamespace, declaration.name};
    const Kind kind = declaration.arrayType.empty() ? Kind::Record : Kind::Array;
    // Entered before it is complete, so that a type may refer to itself.
    WireType &resolved = m_resolved.emplace(name, WireType{name, kind, &wireClass}).first->second;
    // `resolved` stays valid while nested types are entered, since a std::map does not move its
    // nodes. For an array the last "[]" is cut off, so "tns:T[]" has items of type "tns:T".
    if (kind == Kind::Record)
        addMembers(resolved, schema, declaration);
    else
        resolved.item =
            &type(schema.resolve(declaration.arrayType.substr(0, declaration.arrayType.rfind("[]"))));
    return resolved;
}

// Puts the members of the base first, through as many levels as there are, and then the record's
// own in declared order. RequestEncoder writes them in this order.
void SchemaSet::addMembers(WireType &record, const Schema &schema, const ComplexType &declaration) const
{
    if (!declaration.base.empty()) {
        const QName base = schema.resolve(declaration.base);
        // The base is read with its own document, because its prefixes are defined there. That
        // document must be in this set.
        const Schema &home = document(base.uri);
        const auto isBase = [&](const ComplexType &candidate) { return candidate.name == base.name; };
        addMembers(record, home, declared(home.types, base.name, isBase));
    }
    for (const ElementDeclaration &element : declaration.elements) {
        // `record` is the derived type at every level, so the fields of its class must include the
        // inherited ones.
        const WireField &field =
            declared(record.wireClass->fields, element.name,
                     [&](const WireField &field) { return field.element == element.name; });
        record.members.push_back({&field, &type(schema.resolve(element.type)), element.nillable});
    }
}

} // namespace velk
