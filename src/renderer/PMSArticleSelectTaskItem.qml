import QtQuick

PMSArticleSelectTaskItemClass {
    id: root

    anchors.fill: parent

    ListPageFrame {
        page: root
    }
}
