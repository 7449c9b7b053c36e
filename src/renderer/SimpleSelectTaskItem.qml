import QtQuick

SimpleSelectTaskItemClass {
    id: root

    anchors.fill: parent

    ListPageFrame {
        page: root
        refreshable: false
    }
}
