import QtQuick
import Velk.Skin

// The one-button bar.
BarButton {
    signal buttonClick(string buttonId)

    anchors.bottom: parent.bottom
    objectName: "btnOk"
    text: Strings.getText("global.action.ok")
    width: parent.width

    onClicked: buttonClick(objectName)

    Divider {
        y: 0
    }
}
