#pragma once

#include "soap/QName.h"

#include <QHash>

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velk {

/// A parsed reply, with what pugixml lacks: namespaces, an index of ids, and limits. Throws DecodingError.
class ReplyDocument
{
public:
    /// Of elements, and of values that refer to each other. Far beyond any reply, far below the stack's end.
    static constexpr int MaxDepth = 64;
    static constexpr int MaxElements = 1'000'000;

    explicit ReplyDocument(const QByteArray &xml);

    pugi::xml_node root() const { return m_document.document_element(); }

    /// The elements that have an id.
    const std::vector<pugi::xml_node> &targets() const { return m_targets; }
    /// The index in targets() of the element that has this id.
    std::size_t targetIndex(std::string_view id) const;

    /// A prefixed name as it reads at `scope`.
    QName resolve(pugi::xml_node scope, std::string_view prefixedName);
    pugi::xml_node child(pugi::xml_node parent, const QName &name);

    /// The text of an element that has no child elements. It lasts until the next call.
    std::optional<std::string_view> simpleContent(pugi::xml_node element);

private:
    using Declarations = std::map<std::string_view, std::string_view>;

    void index(pugi::xml_node element, int depth);
    const Declarations &declarations(pugi::xml_node element);

    pugi::xml_document m_document;
    int m_elementCount = 0;
    std::vector<pugi::xml_node> m_targets;
    QHash<QByteArrayView, std::size_t> m_targetIndexes;
    std::map<pugi::xml_node, Declarations> m_declarations;
    std::string m_joinedText;
};

/// Calls `visit` for each child of `parent` that is an element.
void forEachElement(pugi::xml_node parent, auto visit)
{
    for (auto child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            visit(child);
    }
}

} // namespace velk
