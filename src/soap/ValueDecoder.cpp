/*
 * Builds a tree of values from the elements of a reply. Decoding recurses from decode through
 * decodeInPlace and decodeContent into the children of records, arrays and generic structures.
 * Elements with an id pass through decodeTarget, which keeps each result by declared type so that
 * further references share it. Two counters run along: m_depth is the current nesting, and
 * m_deepest the deepest level since the innermost target under way was begun.
 */
#include "soap/ValueDecoder.h"

#include "soap/DecodingError.h"
#include "soap/Lexical.h"

#include <algorithm>

namespace velk {
namespace {

using Kind = WireType::Kind;

/// Whether `stated` is just another or a vaguer name for `declared`.
bool describes(const WireType &stated, const WireType &declared)
{
    // A stated int for a declared long or double counts as the same thing, so the declared type
    // keeps deciding the C++ type that results.
    if (!stated.wireClass || !declared.wireClass)
        return stated.kind == declared.kind || (stated.isNumber() && declared.isNumber());
    // Items are compared both ways: an array stated with a base or a derived item type still
    // becomes the declared list class, and each item can state its own type.
    if (stated.kind == Kind::Array && declared.kind == Kind::Array)
        return describes(*stated.item, *declared.item) || describes(*declared.item, *stated.item);
    // A stated base says less than the declaration and gives way to it. A stated derived class
    // fails this test, and actualType then picks it.
    return declared.wireClass->isA(stated.wireClass);
}

} // namespace

// The targets are sized once here and never grow, so decodeTarget can hold a reference to one of
// them across its recursion.
ValueDecoder::ValueDecoder(ReplyDocument &document, const SchemaSet &schemas)
    : m_document(document), m_schemas(schemas), m_targets(document.targetCount())
{}

Value ValueDecoder::decode(const Element &element, const WireType *declared)
{
    return element.target < 0 ? decodeInPlace(element, declared) : decodeTarget(element, declared);
}

Value ValueDecoder::decodeTarget(const Element &element, const WireType *declared)
{
    Target &target = m_targets[std::size_t(element.target)];
    if (target.inProgress)
        throw DecodingError("one of its values contains itself");
    for (const auto &reading : target.readings) {
        if (reading.declared == declared) {
            // A long chain of shared values needs no deep recursion to be built, but does to be freed.
            reach(m_depth + reading.height);
            return reading.value;
        }
    }

    // The mark starts afresh at the current depth, so that afterwards it tells how far this
    // element alone reached. The outer mark is merged back below.
    const int deepestOutside = std::exchange(m_deepest, m_depth);
    target.inProgress = true;
    Value value = decodeInPlace(element, declared);
    target.inProgress = false;
    // Begun at depth 3 and nested down to 7, the reading gets height 4. Used again at depth 10, it
    // counts as reaching 14, although nothing is decoded then.
    target.readings.append({declared, value, m_deepest - m_depth});
    reach(deepestOutside);
    return value;
}

Value ValueDecoder::decodeInPlace(const Element &element, const WireType *declared)
{
    // A reference takes a level of its own: the element with the href counts once, and its
    // referent once more.
    reach(++m_depth);
    Value value = element.nil       ? Value()
                  : element.hasHref ? decodeTarget(m_document.referentOf(element), declared)
                                    : decodeContent(element, declared);
    --m_depth;
    return value;
}

Value ValueDecoder::decodeContent(const Element &element, const WireType *declared)
{
    // A simple declared type is tried before any xsi:type. Only if the content does not fit it
    // does the stated type get its turn.
    Value value = declared && !declared->wireClass ? decodeAs(element, *declared) : Value();
    if (value.isNone()) {
        const WireType *type = actualType(element, declared);
        value = type ? decodeAs(element, *type) : decodeGeneric(element);
    }
    if (value.isNone())
        throw DecodingError("one of its values is malformed or out of range");
    return value;
}

/// None when the element's content is not of the type.
Value ValueDecoder::decodeAs(const Element &element, const WireType &type)
{
    if (!type.wireClass)
        return element.descendants == 0 ? parseSimple(type, element.text) : Value();
    // Text directly inside a record or array means that the content is not of the type.
    if (!element.text.empty())
        return {};
    return type.kind == Kind::Record ? decodeRecord(element, type) : decodeArray(element, type);
}

Value ValueDecoder::decodeRecord(const Element &element, const WireType &type)
{
    auto record = type.wireClass->create();
    auto expected = type.members.begin();
    element.forEachChild([&](const Element &child) {
        const auto isNamed = [&](const WireType::Member &member) {
            return member.field->element == child.name;
        };
        // Children mostly come in the declared order, so the next member is tried before the
        // search. With members a, b, c and children a, c, the second child misses b, is found by
        // the search, and leaves expected at the end.
        const bool inOrder = expected != type.members.end() && isNamed(*expected);
        const auto member = inOrder ? expected : std::ranges::find_if(type.members, isNamed);
        if (member == type.members.end())
            return; // a newer server may know more fields
        member->field->set(record.get(), decode(child, member->type));
        expected = member + 1;
    });
    // A record without children is still an object and not none, so decodeContent does not take it
    // for malformed.
    return {std::move(record), *type.wireClass};
}

Value ValueDecoder::decodeArray(const Element &element, const WireType &type)
{
    auto list = type.wireClass->create();
    element.forEachChild(
        [&](const Element &item) { type.wireClass->append(list.get(), decode(item, type.item)); });
    return {std::move(list), *type.wireClass};
}

Value ValueDecoder::decodeGeneric(const Element &element)
{
    if (element.descendants == 0)
        return parseString(element.text);
    auto generic = std::make_shared<GenericValue>();
    // Children keep their order, and repeated names stay as separate members. Each is decoded
    // without a declared type, so its own xsi:type can still give it a class.
    element.forEachChild([&](const Element &child) {
        generic->members.append({toQString(child.name), decode(child, nullptr)});
    });
    return generic;
}

const WireType *ValueDecoder::actualType(const Element &element, const WireType *declared)
{
    // Most elements state what is declared, which spares them the look-up.
    if (!element.type || (declared && localNameOf(element.type) == declared->name.name))
        return declared;
    // An unknown stated type falls back to the declared one. If that is null too, decodeContent
    // reads the element generically.
    const WireType *stated = m_schemas.findType(m_document.typeOf(element));
    return !stated || (declared && describes(*stated, *declared)) ? declared : stated;
}

void ValueDecoder::reach(int depth)
{
    if (depth > ReplyDocument::MaxDepth)
        throw DecodingError("it is nested too deeply");
    m_deepest = std::max(m_deepest, depth);
}

} // namespace velk
