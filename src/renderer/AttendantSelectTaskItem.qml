import QtQuick
import Velk.Renderer

AttendantSelectTaskItemClass {
    id: root

    anchors.fill: parent

    ListPageFrame {
        page: root
    }
}
