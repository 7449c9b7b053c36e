import QtQuick

StrServiceSelectTaskItemClass {
    id: root

    anchors.fill: parent

    ListPageFrame {
        page: root

        delegate: ListItemSimpleScroll {
        }
    }
}
