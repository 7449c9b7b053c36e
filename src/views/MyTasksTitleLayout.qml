import QtQuick
import Velk.Components
import Velk.Skin

// A task list's title, over the line that names the attendant or location, if any.
Item {
    id: layout

    property alias title: title.text
    property alias value: value.text

    anchors.fill: parent

    Column {
        anchors.verticalCenter: parent.verticalCenter

        TitleDisplayComponent {
            id: title

            height: 30
            width: layout.width
        }
        Label {
            id: value

            color: Theme.line
            font.pixelSize: Theme.smallSize
            height: 20
            visible: text !== ""
            width: layout.width
        }
    }
}
