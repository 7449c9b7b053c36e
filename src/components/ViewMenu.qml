pragma ComponentBehavior: Bound
import QtQuick
import Velk.Components
import Velk.Skin

// The active screen's menu, dropped from the action bar. A tap beside it closes it.
Rectangle {
    id: menu

    required property ViewNavigator navigator

    Accessible.role: Accessible.PopupMenu
    color: Theme.overlay
    focus: navigator.viewMenuOpen
    visible: navigator.viewMenuOpen

    MouseArea {
        anchors.fill: parent

        onClicked: menu.navigator.toggleViewMenu()
    }
    Column {
        anchors.right: parent.right
        width: 300

        Repeater {
            model: menu.navigator.viewMenuOpen ? menu.navigator.activeView.viewMenuItems : []

            DataButton {
                id: item

                required property var modelData

                Accessible.role: Accessible.MenuItem
                height: 80
                objectName: modelData.id
                text: modelData.label
                width: parent?.width ?? 0

                background: Rectangle {
                    color: item.down ? Theme.highlight : Theme.paper
                }

                onClicked: menu.navigator.chooseViewMenuItem(modelData.id)

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    role: item.modelData.icon
                    x: Theme.margin
                }
                Label {
                    anchors.fill: parent
                    anchors.leftMargin: 76
                    font.pixelSize: Theme.valueSize
                    text: item.text
                }
                Divider {
                }
            }
        }
    }
}
