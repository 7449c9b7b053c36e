/*
 * Turns the bytes of a reply into a flat list of elements in document order, with namespaces and
 * references worked out. The constructor parses the text, add() walks the tree and appends to
 * m_elements, and link() then joins references to ids, which it can do only once the whole tree
 * has been read, since a reference may come before its id. Names, types and texts are views into
 * m_document or m_joinedTexts, so they last no longer than the ReplyDocument. Whatever cannot be
 * accepted ends in a DecodingError.
 */
#include "soap/ReplyDocument.h"

#include "soap/DecodingError.h"

#include <QHashFunctions>

#include <algorithm>
#include <bit>

namespace velk {

using Element = ReplyDocument::Element;

namespace {

/// Asked before the parse: a tree of nothing but tags or attributes takes thirty times the room of its text.
bool hasTooMuchMarkup(const QByteArray &xml)
{
    // Bodies of up to 9,000,000 bytes skip the count, as they have no room for more than 3,000,000
    // tags such as "<a>". The count is an upper estimate, since a '=' within a text counts too.
    constexpr qsizetype MaxTagsAndAttributes = 3'000'000;
    constexpr qsizetype ShortestTag = 3;
    return xml.size() > MaxTagsAndAttributes * ShortestTag
           && std::ranges::count_if(xml, [](char c) { return c == '<' || c == '='; }) > MaxTagsAndAttributes;
}

} // namespace

// The hash is taken once, so that link() compares texts only where two hashes are equal.
ReplyDocument::Key::Key(std::string_view id, std::size_t element)
    : id(id), hash(quint32(qHashBits(id.data(), id.size(), QHashSeed::globalSeed()))), element(int(element))
{}

ReplyDocument::ReplyDocument(const QByteArray &xml)
{
    if (hasTooMuchMarkup(xml))
        throw DecodingError("it is too large");

    const auto size = std::size_t(xml.size());
    // parse_doctype keeps a document type in the tree, where the check below can find it.
    // parse_embed_pcdata stores an element's first text as the value of the element itself, which
    // textOf() relies on.
    constexpr auto Options = pugi::parse_default | pugi::parse_doctype | pugi::parse_embed_pcdata;
    // load_buffer() parses a copy of its own, so the views that the elements keep do not depend on
    // `xml`.
    if (!m_document.load_buffer(xml.data(), size, Options))
        throw DecodingError("it is incomplete or not XML");
    if (m_document.find_child([](pugi::xml_node node) { return node.type() == pugi::node_doctype; }))
        throw DecodingError("it is not a SOAP message");

    constexpr std::size_t TypicalElementSize = 64;
    // Only an estimate: 6,400 bytes reserve room for 100 elements, and the list may still grow and
    // move.
    m_elements.reserve(size / TypicalElementSize);
    add(m_document.document_element(), 1);
    link();
}

// A flat table, filled and read in tight loops: a general one took a third of the time of a large reply.
void ReplyDocument::link()
{
    // The size is a power of two, so that `mask` can stand in for a modulo, and over twice the
    // number of ids, so that an empty slot ends each search. Three ids give 8 slots; none give one
    // empty slot.
    std::vector<const Key *> table(std::bit_ceil(2 * m_ids.size() + 1));
    // Gives the slot that holds the same id, or else the empty one where it would go.
    const auto slotOf = [&table, mask = table.size() - 1](const Key &key) -> const Key *& {
        std::size_t slot = key.hash & mask;
        while (table[slot] && (table[slot]->hash != key.hash || table[slot]->id != key.id))
            slot = (slot + 1) & mask;
        return table[slot];
    };
    // A slot that was already filled means that the id has been given before.
    for (const Key &id : m_ids) {
        if (std::exchange(slotOf(id), &id))
            throw DecodingError("two of its values have the same id");
    }
    // A reference without an id leaves `referent` at -1. That fails in referentOf(), and so only
    // if the value is asked for.
    for (const Key &reference : m_references) {
        if (const Key *id = slotOf(reference))
            m_elements[reference.element].referent = id->element;
    }
}

// Appends the element before its children, so that its descendants directly follow it. For
// <a><b><c/></b><d/></a> the list is a, b, c, d with 3, 1, 0 and 0 descendants, and findChild()
// steps from b to d by skipping 1 + 1 entries.
void ReplyDocument::add(pugi::xml_node node, int depth)
{
    const std::size_t index = m_elements.size();
    if (depth > MaxDepth)
        throw DecodingError("it is nested too deeply");
    if (index == MaxElements)
        throw DecodingError("it is too large");

    const std::string_view name = node.name();
    m_elements.push_back({node, localNameOf(name)});
    // Marked before the element's own declarations are read, so that they end with the element.
    const std::size_t outerPrefixes = m_prefixes.mark();
    readAttributes(index, prefixOf(name));
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            add(child, depth + 1);
    }
    if (m_prefixes.mark() != outerPrefixes)
        m_prefixes.restore(outerPrefixes);
    // Looked up afresh, as adding the children may have moved the list.
    Element &element = m_elements[index];
    element.descendants = int(m_elements.size() - index - 1);
    if (element.descendants == 0)
        element.text = textOf(node);
}

// The prefixes of attributes are not resolved: nothing but xsi gives an element a qualified "type" or "nil".
void ReplyDocument::readAttributes(std::size_t index, std::string_view prefix)
{
    Element &element = m_elements[index];
    std::string_view typePrefix;
    for (auto attribute = element.node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("xmlns") && (name.size() == 5 || name[5] == ':')) {
            // "xmlns:tns" declares "tns", and "xmlns" the empty prefix. Without the min(),
            // substr(6) would throw on the five characters of "xmlns".
            m_prefixes.declare(name.substr(std::min<std::size_t>(name.size(), 6)), attribute.value());
        } else if (name == "href") {
            element.hasHref = true;
            // An href that does not start with '#' gets no entry, so its referent stays -1.
            if (const std::string_view href = attribute.value(); href.starts_with('#'))
                m_references.emplace_back(href.substr(1), index);
        } else if (name == "id") {
            // Numbers run from 0 to targetCount() - 1, in document order.
            element.target = int(m_ids.size());
            m_ids.emplace_back(attribute.value(), index);
        } else if (name.ends_with(":type") && name != "xmlns:type") {
            element.type = attribute.value();
            typePrefix = prefixOf(element.type);
        } else if (name.ends_with(":nil") && name != "xmlns:nil") {
            element.nil = attribute.as_bool();
        }
    }
    // Resolved after the loop, because a tag may declare a prefix after the attribute that uses
    // it. An undeclared prefix gives 0, whose namespace is empty.
    element.nameDeclaration = m_prefixes.declarationOf(prefix, m_recentName);
    if (element.type)
        element.typeDeclaration = m_prefixes.declarationOf(typePrefix, m_recentType);
}

std::string_view ReplyDocument::textOf(pugi::xml_node node)
{
    if (!node.first_child())
        return node.value();

    // Comments and CDATA sections cut a text into pieces.
    std::string &joined = m_joinedTexts.emplace_back(node.value());
    for (const auto piece : node.children())
        joined += piece.value();
    // A deque does not move its strings when it grows at the end, so earlier views stay valid.
    return joined;
}

const Element &ReplyDocument::referentOf(const Element &element) const
{
    if (element.referent < 0)
        throw DecodingError("it refers to a value that it does not hold");
    return m_elements[element.referent];
}

// Declarations are numbered from 1, as entry 0 of m_uris stands for none. If "tns" is declaration
// 1 and an inner element declares it again as 2, the pair ("tns", 1) is kept for restore().
void ReplyDocument::Prefixes::declare(std::string_view prefix, std::string_view uri)
{
    m_uris.push_back(uri);
    int &inForce = m_inForce[prefix];
    m_overridden.emplace_back(prefix, std::exchange(inForce, int(m_uris.size() - 1)));
    ++m_generation;
}

// Undoes the newest first, so that a prefix declared several times since the mark gets back its
// oldest value. m_uris keeps its entries, as elements refer to them by number.
void ReplyDocument::Prefixes::restore(std::size_t mark)
{
    for (; m_overridden.size() > mark; m_overridden.pop_back()) {
        const auto &[prefix, previous] = m_overridden.back();
        if (previous)
            m_inForce[prefix] = previous;
        else
            m_inForce.erase(prefix);
        // Makes the answers held in Recent stale, as they carry the old generation.
        ++m_generation;
    }
}

ReplyDocument::Prefixes::Recent ReplyDocument::Prefixes::lookUp(std::string_view prefix) const
{
    const auto found = m_inForce.find(prefix);
    return {prefix, found == m_inForce.end() ? 0 : found->second, m_generation};
}

} // namespace velk
