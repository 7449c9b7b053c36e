import QtQuick
import Velk.Renderer

StrServiceSelectTaskItemClass {
    id: root

    anchors.fill: parent

    ListPageFrame {
        page: root

        delegate: ListItemSimpleScroll {
        }
    }
}
