import QtQuick
import Velk.Renderer

PMSArticleSelectTaskItemClass {
    id: root

    anchors.fill: parent

    ListPageFrame {
        page: root
    }
}
