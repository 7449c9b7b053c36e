import QtQuick
import Velk.Skin

// A check box whose label, a link, ticks it too.
DataButton {
    id: box

    Accessible.checked: checked
    Accessible.role: Accessible.CheckBox
    height: 56
    hoverEnabled: true

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        border.color: box.checked ? Theme.accent : Theme.dim
        border.width: 2.5
        color: box.checked ? Theme.accent : Theme.paper
        height: 28
        radius: 4
        width: 28
        x: 5

        Icon {
            color: Theme.paper
            role: "IconCheck"
            size: 28
        }
    }
    Label {
        anchors.fill: parent
        anchors.leftMargin: 46
        font.underline: box.hovered || box.down
        text: box.text
    }
}
