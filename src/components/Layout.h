#pragma once

#include <QQuickItem>

#include <functional>

/// Builds layouts: the QML halves of the pairs whose behaviour is a C++ item.
namespace velk::Layout {

/// Builds the layout at `path`, such as "Components/BusyBox", as a child of `parent`. `prepare` sets the
/// item's inputs before the layout's bindings first read them.
QQuickItem *createItem(const QString &path, QQuickItem &parent,
                       const std::function<void(QQuickItem *)> &prepare);

template <class Item>
Item &create(const QString &path, QQuickItem &parent, const std::function<void(Item &)> &prepare = {})
{
    return *static_cast<Item *>(createItem(path, parent, [&](QQuickItem *item) {
        Q_ASSERT(dynamic_cast<Item *>(item));
        if (prepare)
            prepare(*static_cast<Item *>(item));
    }));
}

/// Takes `item` off the screen now, and destroys it once the event at hand, perhaps its own, is over.
void discard(QQuickItem &item);

} // namespace velk::Layout
