#include "soap/ReplyDocument.h"

#include "soap/DecodingError.h"

namespace velk {

using Element = ReplyDocument::Element;

ReplyDocument::ReplyDocument(const QByteArray &xml)
{
    const auto size = std::size_t(xml.size());
    if (!m_document.load_buffer(xml.data(), size, pugi::parse_default | pugi::parse_doctype))
        throw DecodingError("it is incomplete or not XML");
    if (m_document.find_child([](pugi::xml_node node) { return node.type() == pugi::node_doctype; }))
        throw DecodingError("it is not a SOAP message");

    constexpr std::size_t TypicalElementSize = 64;
    m_elements.reserve(size / TypicalElementSize);
    add(m_document.document_element(), 1);
}

void ReplyDocument::add(pugi::xml_node node, int depth)
{
    const std::size_t index = m_elements.size();
    if (depth > MaxDepth)
        throw DecodingError("it is nested too deeply");
    if (index == MaxElements)
        throw DecodingError("it is too large");

    m_elements.push_back({node, localNameOf(node.name())});
    readAttributes(m_elements.back());
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            add(child, depth + 1);
    }
    Element &element = m_elements[index];
    element.descendants = int(m_elements.size() - index - 1);
    if (element.descendants == 0)
        element.text = textOf(node);
}

// Prefixes are not resolved here: nothing but xsi gives an element a qualified "type" or "nil".
void ReplyDocument::readAttributes(Element &element)
{
    for (auto attribute = element.node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const std::string_view name = attribute.name();
        if (name == "href") {
            element.href = attribute.value();
        } else if (name == "id") {
            element.target = int(m_targets.size());
            m_targets.insert(QByteArrayView(attribute.value()), m_elements.size() - 1);
            if (m_targets.size() == element.target)
                throw DecodingError("two of its values have the same id");
        } else if (name.ends_with(":type") && name != "xmlns:type") {
            element.type = attribute.value();
        } else if (name.ends_with(":nil") && name != "xmlns:nil") {
            element.nil = attribute.as_bool();
        }
    }
}

std::string_view ReplyDocument::textOf(pugi::xml_node node)
{
    const auto first = node.first_child();
    if (!first.next_sibling())
        return first.value();

    // Comments and CDATA sections cut a text into pieces.
    std::string &joined = m_joinedTexts.emplace_back();
    for (const auto piece : node.children())
        joined += piece.value();
    return joined;
}

const Element &ReplyDocument::referredTo(std::string_view href) const
{
    const auto found =
        href.starts_with('#') ? m_targets.find(QByteArrayView(href).sliced(1)) : m_targets.end();
    if (found == m_targets.end())
        throw DecodingError("it refers to a value that it does not hold");
    return m_elements[*found];
}

QName ReplyDocument::resolve(const Element &scope, std::string_view prefixedName)
{
    const auto prefix = prefixOf(prefixedName);
    for (auto node = scope.node; node; node = node.parent()) {
        const Declarations &declared = declarations(node);
        if (const auto found = declared.find(prefix); found != declared.end())
            return {found->second, localNameOf(prefixedName)};
    }
    return {{}, localNameOf(prefixedName)};
}

// Kept, or an ancestor with very many attributes would be searched again for each of its descendants.
const ReplyDocument::Declarations &ReplyDocument::declarations(pugi::xml_node node)
{
    const auto [entry, isNew] = m_declarations.try_emplace(node);
    if (isNew) {
        for (const auto attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "xmlns" || prefixOf(name) == "xmlns")
                entry->second.emplace(name == "xmlns" ? "" : localNameOf(name), attribute.value());
        }
    }
    return entry->second;
}

bool ReplyDocument::isNamed(const Element &element, const QName &name)
{
    return element.name == name.name && resolve(element, element.node.name()) == name;
}

} // namespace velk
