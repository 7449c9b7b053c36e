import QtQuick
import Velk.Renderer

LocationSelectTaskItemClass {
    id: root

    anchors.fill: parent

    ListPageFrame {
        page: root
    }
}
