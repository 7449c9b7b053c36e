#include "soap/ReplyDocument.h"

#include "soap/DecodingError.h"

#include <cstring>

namespace velk {

ReplyDocument::ReplyDocument(const QByteArray &xml)
{
    if (!m_document.load_buffer(xml.data(), std::size_t(xml.size()),
                                pugi::parse_default | pugi::parse_doctype))
        throw DecodingError("it is incomplete or not XML");
    for (const auto node : m_document.children()) {
        if (node.type() == pugi::node_doctype)
            throw DecodingError("it is not a SOAP message");
    }
    index(root(), 1);
}

void ReplyDocument::index(pugi::xml_node element, int depth)
{
    if (depth > MaxDepth)
        throw DecodingError("it is nested too deeply");
    if (++m_elementCount > MaxElements)
        throw DecodingError("it is too large");
    if (const auto id = element.attribute("id")) {
        m_targetIndexes.insert(QByteArrayView(id.value()), m_targets.size());
        m_targets.push_back(element);
        if (std::size_t(m_targetIndexes.size()) != m_targets.size())
            throw DecodingError("two of its values have the same id");
    }
    forEachElement(element, [&](pugi::xml_node child) { index(child, depth + 1); });
}

std::size_t ReplyDocument::targetIndex(std::string_view id) const
{
    const auto found = m_targetIndexes.constFind(QByteArrayView(id.data(), qsizetype(id.size())));
    if (found == m_targetIndexes.cend())
        throw DecodingError("it refers to a value that it does not hold");
    return *found;
}

QName ReplyDocument::resolve(pugi::xml_node scope, std::string_view prefixedName)
{
    const auto prefix = prefixOf(prefixedName);
    for (; scope; scope = scope.parent()) {
        const Declarations &declared = declarations(scope);
        if (const auto found = declared.find(prefix); found != declared.end())
            return {found->second, localNameOf(prefixedName)};
    }
    return {{}, localNameOf(prefixedName)};
}

// Kept, or an ancestor with very many attributes would be searched again for each of its descendants.
const ReplyDocument::Declarations &ReplyDocument::declarations(pugi::xml_node element)
{
    const auto [entry, isNew] = m_declarations.try_emplace(element);
    if (isNew) {
        for (const auto attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "xmlns" || prefixOf(name) == "xmlns")
                entry->second.emplace(name == "xmlns" ? "" : localNameOf(name), attribute.value());
        }
    }
    return entry->second;
}

pugi::xml_node ReplyDocument::child(pugi::xml_node parent, const QName &name)
{
    return parent.find_child([&](pugi::xml_node child) {
        return localNameOf(child.name()) == name.name && resolve(child, child.name()) == name;
    });
}

std::optional<std::string_view> ReplyDocument::simpleContent(pugi::xml_node element)
{
    const auto first = element.first_child();
    if (first.type() != pugi::node_element && !first.next_sibling())
        return first.value();

    // Comments and CDATA sections cut a text into pieces.
    m_joinedText.clear();
    for (auto piece = first; piece; piece = piece.next_sibling()) {
        if (piece.type() == pugi::node_element)
            return std::nullopt;
        m_joinedText += piece.value();
    }
    return m_joinedText;
}

} // namespace velk
