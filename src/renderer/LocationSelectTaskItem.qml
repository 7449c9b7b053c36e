import QtQuick

LocationSelectTaskItemClass {
    id: root

    anchors.fill: parent

    ListPageFrame {
        page: root
    }
}
