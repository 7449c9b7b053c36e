import QtQuick
import QtQuick.Templates as T

// Scrolls vertically when its content does not fit. It follows the keyboard focus and the arrow keys.
Flickable {
    id: scroller

    readonly property Item focusedItem: Window.activeFocusItem

    function reveal(item: Item) {
        let ancestor = item;
        while (ancestor && ancestor !== contentItem)
            ancestor = ancestor.parent;
        if (!ancestor)
            return;
        const top = item.mapToItem(contentItem, 0, 0).y;
        scrollTo(Math.min(top, Math.max(contentY, top + item.height - height)));
    }
    function scrollTo(position: real) {
        contentY = Math.max(0, Math.min(position, contentHeight - height));
    }

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight > height

    T.ScrollIndicator.vertical: ScrollIndicator {
    }

    Keys.onDownPressed: scrollTo(contentY + 60)
    Keys.onUpPressed: scrollTo(contentY - 60)
    onFocusedItemChanged: reveal(focusedItem)
}
