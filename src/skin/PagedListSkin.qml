pragma ComponentBehavior: Bound
import QtQuick
import Velk.Skin

PagedListSkinClass {
    id: skin

    // The pages, in order. The skin places and sizes them, and only the selected one takes input.
    property list<Item> pages

    dragging: scroller.dragging
    pageCount: pages.length

    onScrollToPageIndex: (index, animate) => scroller.snapTo(index, animate)

    PagedListScrollerSkin {
        id: scroller

        height: skin.height - 2 * skin.indicatorSize
        interactive: skin.touchInteraction
        isHorizontal: skin.isHorizontal
        objectName: "scroller"
        pageCount: skin.pageCount
        width: skin.width

        onContentHeightChanged: skin.realign()
        onContentWidthChanged: skin.realign()

        Repeater {
            model: skin.pageCount

            Item {
                required property int index

                children: skin.pages[index] ?? []
                enabled: index === skin.selectedIndex
                height: scroller.height
                width: scroller.width
                x: skin.isHorizontal ? index * width : 0
                y: skin.isHorizontal ? 0 : index * height
            }
        }
    }
    Item {
        readonly property int extent: skin.pageCount * skin.indicatorSize

        height: skin.isHorizontal ? skin.indicatorSize : extent
        objectName: "pageIndicator"
        width: skin.isHorizontal ? extent : skin.indicatorSize
        x: Math.floor(skin.isHorizontal ? (skin.width - extent) / 2 : skin.width - 1.5 * skin.indicatorSize)
        y: Math.floor(skin.isHorizontal ? skin.height - 1.5 * skin.indicatorSize : (skin.height - extent) / 2)

        Repeater {
            model: skin.pageCount

            Rectangle {
                id: dot

                required property int index
                readonly property real offset: index * skin.indicatorSize + radius

                color: Theme.pageDot
                height: 2 * radius
                opacity: index === Math.min(skin.selectedIndex, skin.pageCount - 1) ? 1 : 0.25
                radius: skin.indicatorSize / 4
                width: 2 * radius
                x: skin.isHorizontal ? offset : radius
                y: skin.isHorizontal ? radius : offset

                MouseArea {
                    anchors.fill: parent

                    onClicked: mouse => skin.tapIndicator(dot.offset + (skin.isHorizontal ? mouse.x : mouse.y))
                }
            }
        }
    }
}
