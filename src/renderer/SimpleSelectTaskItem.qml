import QtQuick
import Velk.Renderer

SimpleSelectTaskItemClass {
    id: root

    anchors.fill: parent

    ListPageFrame {
        page: root
        refreshable: false
    }
}
