#pragma once

#include "soap/QName.h"

#include <pugixml.hpp>

#include <deque>
#include <string>
#include <unordered_map>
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
        int nameDeclaration = 0;    ///< Of the namespace of its name, 0 for none.
        int typeDeclaration = 0;    ///< Of the namespace of its xsi:type.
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

    QName typeOf(const Element &element) const
    {
        return {m_prefixes.uri(element.typeDeclaration), localNameOf(element.type)};
    }
    bool isNamed(const Element &element, const QName &name) const
    {
        return element.name == name.name && m_prefixes.uri(element.nameDeclaration) == name.uri;
    }

private:
    /// The prefixes in force at the element being read. Resolving them as the elements come costs the same
    /// for each, where a search up the tree would cost as much as the nesting and the declarations on the
    /// way.
    class Prefixes
    {
    public:
        /// The last answer to one kind of question: nearly every element repeats the prefix of the one
        /// before.
        struct Recent {
            std::string_view prefix;
            int declaration = 0;
            int generation = -1;
        };

        void declare(std::string_view prefix, std::string_view uri);
        std::size_t mark() const { return m_overridden.size(); }
        void restore(std::size_t mark);
        int declarationOf(std::string_view prefix, Recent &recent) const
        {
            if (recent.generation != m_generation || recent.prefix != prefix)
                recent = lookUp(prefix);
            return recent.declaration;
        }
        std::string_view uri(int declaration) const { return m_uris[std::size_t(declaration)]; }

    private:
        Recent lookUp(std::string_view prefix) const;

        std::unordered_map<std::string_view, int> m_inForce;
        std::vector<std::pair<std::string_view, int>> m_overridden; ///< With what they replaced.
        std::vector<std::string_view> m_uris{std::string_view()};   ///< By declaration, all there were.
        int m_generation = 0;                                       ///< Counts the changes.
    };

    /// An id, where it is given or where it is referred to.
    struct Key {
        Key(std::string_view id, std::size_t element);

        std::string_view id;
        quint32 hash;
        int element;
    };

    void link();
    void add(pugi::xml_node node, int depth);
    void readAttributes(std::size_t index, std::string_view prefix);
    std::string_view textOf(pugi::xml_node node);

    pugi::xml_document m_document;
    std::vector<Element> m_elements;
    std::vector<Key> m_ids;
    std::vector<Key> m_references;
    Prefixes m_prefixes;
    Prefixes::Recent m_recentName;
    Prefixes::Recent m_recentType;
    std::deque<std::string> m_joinedTexts;
};

} // namespace velk
