import QtQuick

AttendantSelectTaskItemClass {
    id: root

    anchors.fill: parent

    ListPageFrame {
        page: root
    }
}
