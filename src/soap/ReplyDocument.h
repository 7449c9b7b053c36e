#pragma once

#include "soap/QName.h"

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
        int descendants = 0;        ///< They follow it in the document's list.
        int target = -1;            ///< Its number among the elements that have an id.
        int referent = -1;          ///< Where in the list its href leads.
        bool hasHref = false;
        bool nil = false;

        const Element *findChild(auto matches) const
        {
            for (const Element *child = this + 1; child <= this + descendants;
                 child += child->descendants + 1) {
                if (matches(*child))
                    return child;
            }
            return nullptr;
        }

        void forEachChild(auto visit) const
        {
            findChild([&](const Element &child) {
                visit(child);
                return false;
            });
        }
    };

    explicit ReplyDocument(const QByteArray &xml);

    const Element &root() const { return m_elements.front(); }
    std::size_t targetCount() const { return m_ids.size(); }
    const Element &referentOf(const Element &element) const;

    /// A prefixed name as it reads at `scope`.
    QName resolve(const Element &scope, std::string_view prefixedName);
    bool isNamed(const Element &element, const QName &name);

private:
    using Declarations = std::map<std::string_view, std::string_view>;

    /// An id, where it is given or where it is referred to.
    struct Key {
        Key(std::string_view id, std::size_t element);

        std::string_view id;
        quint32 hash;
        int element;
    };

    void link();
    void add(pugi::xml_node node, int depth);
    void readAttributes(std::size_t index);
    std::string_view textOf(pugi::xml_node node);
    const Declarations &declarations(pugi::xml_node node);

    pugi::xml_document m_document;
    std::vector<Element> m_elements;
    std::vector<Key> m_ids;
    std::vector<Key> m_references;
    std::map<pugi::xml_node, Declarations> m_declarations;
    std::deque<std::string> m_joinedTexts;
};

} // namespace velk
