import QtQuick
import Velk.Components
import Velk.Skin

// The bar above every screen: the application's navigation, the screen's title and its actions.
Rectangle {
    id: bar

    property alias navigationContent: navigation.children
    required property View view

    signal clicked

    color: Theme.bar
    height: Theme.actionBarHeight

    MouseArea {
        anchors.fill: parent

        onClicked: bar.clicked()
    }
    Item {
        id: navigation

        height: bar.height
        width: height
    }
    Item {
        anchors.left: navigation.right
        anchors.leftMargin: 6
        anchors.right: actions.left
        anchors.rightMargin: 6
        height: bar.height

        TitleDisplayComponent {
            anchors.fill: parent
            text: bar.view?.title ?? ""
            visible: !bar.view?.titleContent?.visible
        }
        Item {
            anchors.fill: parent
            children: bar.view?.titleContent ?? []
        }
    }
    Row {
        id: actions

        anchors.right: bar.right
        anchors.rightMargin: 4
        anchors.verticalCenter: bar.verticalCenter
        children: bar.view?.actionContent ?? []
    }
}
