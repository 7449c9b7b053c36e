#pragma once

#include <QList>

#include <stdexcept>

namespace velk {

/// An ordered list of one wire type. `Item` is a Ref or an optional, since any item may be nil.
///
/// An index out of range throws std::out_of_range and leaves the list as it was.
template <class Item>
class TypedArray
{
public:
    using value_type = Item;

    TypedArray() = default;
    explicit TypedArray(QList<Item> items) : m_items(std::move(items)) {}

    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const Item &at(qsizetype index) const { return m_items.at(checked(index, size())); }
    auto begin() const { return m_items.cbegin(); }
    auto end() const { return m_items.cend(); }
    const QList<Item> &toList() const { return m_items; }

    void append(Item item) { m_items.append(std::move(item)); }

protected:
    void insert(Item item, qsizetype index) { m_items.insert(checked(index, size() + 1), std::move(item)); }
    void replace(Item item, qsizetype index) { m_items[checked(index, size())] = std::move(item); }
    int indexOf(const Item &item) const { return int(m_items.indexOf(item)); }

private:
    static qsizetype checked(qsizetype index, qsizetype end)
    {
        if (index < 0 || index >= end)
            throw std::out_of_range("The index is outside the list");
        return index;
    }

    QList<Item> m_items;
};

} // namespace velk
