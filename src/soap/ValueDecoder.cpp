#include "soap/ValueDecoder.h"

#include "soap/DecodingError.h"
#include "soap/Lexical.h"

#include <algorithm>

namespace velk {
namespace {

using Kind = WireType::Kind;

/// Whether `stated` is just another or a vaguer name for the record or array type `declared`.
bool describes(const WireType &stated, const WireType &declared)
{
    if (stated.kind == Kind::Array && declared.kind == Kind::Array) {
        if (!stated.item->wireClass || !declared.item->wireClass)
            return stated.item->kind == declared.item->kind;
        return describes(*stated.item, *declared.item) || describes(*declared.item, *stated.item);
    }
    return declared.wireClass->isA(stated.wireClass);
}

} // namespace

ValueDecoder::ValueDecoder(ReplyDocument &document, const SchemaSet &schemas)
    : m_document(document), m_schemas(schemas), m_targets(document.targets().size())
{}

// Prefixes are not resolved here: nothing but xsi gives an element a qualified "type" or "nil".
ValueDecoder::Marks ValueDecoder::marksOf(pugi::xml_node element)
{
    Marks marks;
    for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const std::string_view name = attribute.name();
        if (name == "href")
            marks.href = attribute.value();
        else if (name == "id")
            marks.id = attribute.value();
        else if (name.ends_with(":type") && name != "xmlns:type")
            marks.type = attribute.value();
        else if (name.ends_with(":nil") && name != "xmlns:nil")
            marks.nil = attribute.as_bool();
    }
    return marks;
}

Value ValueDecoder::decode(pugi::xml_node element, const WireType *declared)
{
    const Marks marks = marksOf(element);
    return marks.id ? decodeTarget(marks.id, declared) : decodeInPlace(element, marks, declared);
}

Value ValueDecoder::decodeTarget(std::string_view id, const WireType *declared)
{
    const std::size_t index = m_document.targetIndex(id);
    Target &target = m_targets[index];
    if (target.inProgress)
        throw DecodingError("one of its values contains itself");
    for (const auto &reading : target.readings) {
        if (reading.declared == declared) {
            // A long chain of shared values needs no deep recursion to be built, but does to be freed.
            reach(m_depth + reading.height);
            return reading.value;
        }
    }

    const pugi::xml_node element = m_document.targets()[index];
    const int deepestOutside = std::exchange(m_deepest, m_depth);
    target.inProgress = true;
    Value value = decodeInPlace(element, marksOf(element), declared);
    target.inProgress = false;
    target.readings.append({declared, value, m_deepest - m_depth});
    reach(deepestOutside);
    return value;
}

Value ValueDecoder::decodeInPlace(pugi::xml_node element, const Marks &marks, const WireType *declared)
{
    if (marks.nil)
        return {};
    if (marks.href && marks.href[0] != '#')
        throw DecodingError("it refers to a value that it does not hold");
    reach(++m_depth);
    Value value =
        marks.href ? decodeTarget(marks.href + 1, declared) : decodeContent(element, marks, declared);
    --m_depth;
    return value;
}

Value ValueDecoder::decodeContent(pugi::xml_node element, const Marks &marks, const WireType *declared)
{
    if (declared && !declared->wireClass) {
        if (Value value = decodeAs(element, *declared); !value.isNone())
            return value;
    }

    // Most elements state what is declared, and looking a type up is slow.
    const bool statesDeclared = declared && marks.type && localNameOf(marks.type) == declared->name.name;
    const WireType *type = statesDeclared ? nullptr : statedType(element, marks);
    if (!type && !declared)
        return decodeGeneric(element);
    if (!type
        || (declared
            && (declared->wireClass ? describes(*type, *declared)
                                    : !type->wireClass && type->kind != Kind::String)))
        type = declared;

    Value value = decodeAs(element, *type);
    if (value.isNone())
        throw DecodingError("one of its values is malformed or out of range");
    return value;
}

/// None when the element's content is not of the type.
Value ValueDecoder::decodeAs(pugi::xml_node element, const WireType &type)
{
    const auto text = m_document.simpleContent(element);
    if (!type.wireClass)
        return text ? parseSimple(type, *text) : Value();
    if (text && !text->empty())
        return {};
    return type.kind == Kind::Record ? decodeRecord(element, type) : decodeArray(element, type);
}

Value ValueDecoder::decodeRecord(pugi::xml_node element, const WireType &type)
{
    auto record = type.wireClass->create();
    auto expected = type.members.begin();
    forEachElement(element, [&](pugi::xml_node child) {
        const std::string_view name = localNameOf(child.name());
        const auto isNamed = [name](const WireType::Member &member) { return member.field->element == name; };
        const bool inOrder = expected != type.members.end() && isNamed(*expected);
        const auto member = inOrder ? expected : std::ranges::find_if(type.members, isNamed);
        if (member == type.members.end())
            return; // a newer server may know more fields
        member->field->set(record.get(), decode(child, member->type));
        expected = member + 1;
    });
    return {std::move(record), *type.wireClass};
}

Value ValueDecoder::decodeArray(pugi::xml_node element, const WireType &type)
{
    auto list = type.wireClass->create();
    forEachElement(
        element, [&](pugi::xml_node child) { type.wireClass->append(list.get(), decode(child, type.item)); });
    return {std::move(list), *type.wireClass};
}

Value ValueDecoder::decodeGeneric(pugi::xml_node element)
{
    if (const auto text = m_document.simpleContent(element))
        return parseString(*text);
    auto generic = std::make_shared<GenericValue>();
    forEachElement(element, [&](pugi::xml_node child) {
        generic->members.append({toQString(localNameOf(child.name())), decode(child, nullptr)});
    });
    return generic;
}

const WireType *ValueDecoder::statedType(pugi::xml_node element, const Marks &marks)
{
    return marks.type ? m_schemas.findType(m_document.resolve(element, marks.type)) : nullptr;
}

void ValueDecoder::reach(int depth)
{
    if (depth > ReplyDocument::MaxDepth)
        throw DecodingError("it is nested too deeply");
    m_deepest = std::max(m_deepest, depth);
}

} // namespace velk
