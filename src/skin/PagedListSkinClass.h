#pragma once

#include <QQuickItem>

namespace velk {

/// Shows one page of a row (or column) of pages, with a dot for each page that marks the selected one.
class PagedListSkinClass : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int indicatorSize MEMBER indicatorSize CONSTANT)
    Q_PROPERTY(int pageCount MEMBER pageCount NOTIFY changed)
    Q_PROPERTY(int selectedIndex MEMBER selectedIndex NOTIFY changed)
    Q_PROPERTY(bool isHorizontal MEMBER isHorizontal NOTIFY changed)
    Q_PROPERTY(bool touchInteraction MEMBER touchInteraction NOTIFY changed)
    Q_PROPERTY(bool dragging MEMBER dragging NOTIFY changed)

public:
    using QQuickItem::QQuickItem;

    static constexpr int indicatorSize = 24; ///< The pitch of the dots at the application's density.

    int pageCount = 0;
    int selectedIndex = -1;
    bool isHorizontal = true;
    bool touchInteraction = false; ///< Whether a swipe or a tap on a dot may scroll.
    bool dragging = false;

    /// The selected page, which need not be the one scrolled into view.
    int getCurrentPageIndex() const { return selectedIndex; }

    /// A tap on the dots, `position` along their row. It scrolls, and leaves the selection alone.
    Q_INVOKABLE void tapIndicator(qreal position);

    /// Brings the selected page fully into view, at once.
    Q_INVOKABLE void realign();

signals:
    void changed();
    void scrollToPageIndex(int index, bool animate);
};

} // namespace velk
