#pragma once

#include "soap/QName.h"

#include <QHash>

#include <pugixml.hpp>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace velk {

/// A parsed reply, with what pugixml lacks: namespaces, references, and limits. Throws DecodingError.
///
/// All that decoding needs of an element is gathered in one pass through the document. Following the
/// references of a large reply through the tree itself would miss the cache at every step.
class ReplyDocument
{
public:
    /// Of elements, and of values that refer to each other. Far beyond any reply, far below the stack's end.
    static constexpr int MaxDepth = 64;
    static constexpr int MaxElements = 1'000'000;

    struct Element {
        pugi::xml_node node;
        std::string_view name;      ///< Without its prefix.
        std::string_view text = {}; ///< Empty when it has children.
        const char *type = nullptr; ///< Its xsi:type.
        const char *href = nullptr;
        int descendants = 0; ///< They follow it in the document's list.
        int target = -1;     ///< Its number among the elements that have an id.
        bool nil = false;

        void forEachChild(auto visit) const
        {
            for (const Element *child = this + 1; child <= this + descendants;
                 child += child->descendants + 1)
                visit(*child);
        }

        const Element *findChild(auto matches) const
        {
            const Element *found = nullptr;
            forEachChild([&](const Element &child) { found = !found && matches(child) ? &child : found; });
            return found;
        }
    };

    explicit ReplyDocument(const QByteArray &xml);

    const Element &root() const { return m_elements.front(); }
    std::size_t targetCount() const { return std::size_t(m_targets.size()); }
    const Element &referredTo(std::string_view href) const;

    /// A prefixed name as it reads at `scope`.
    QName resolve(const Element &scope, std::string_view prefixedName);
    bool isNamed(const Element &element, const QName &name);

private:
    using Declarations = std::map<std::string_view, std::string_view>;

    void add(pugi::xml_node node, int depth);
    void readAttributes(Element &element);
    std::string_view textOf(pugi::xml_node node);
    const Declarations &declarations(pugi::xml_node node);

    pugi::xml_document m_document;
    std::vector<Element> m_elements;
    QHash<QByteArrayView, std::size_t> m_targets; ///< Indexes of m_elements, by id.
    std::map<pugi::xml_node, Declarations> m_declarations;
    std::deque<std::string> m_joinedTexts;
};

} // namespace velk
