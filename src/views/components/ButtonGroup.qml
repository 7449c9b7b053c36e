import QtQuick
import Velk.Skin

// The two-button bar.
Item {
    id: bar

    property alias cancelEnabled: btnCancel.available
    property alias cancelLabel: btnCancel.text
    property alias dividerVisible: dividerLine.visible
    property alias okEnabled: btnOk.available
    property alias okLabel: btnOk.text

    signal buttonClick(string buttonId)

    anchors.bottom: parent.bottom
    height: Theme.buttonBarHeight
    width: parent.width

    BarButton {
        id: btnOk

        objectName: "btnOk"
        text: Strings.getText("global.action.ok")
        width: bar.width / 2

        onClicked: bar.buttonClick(objectName)
    }
    BarButton {
        id: btnCancel

        objectName: "btnCancel"
        text: Strings.getText("global.action.cancel")
        width: bar.width / 2
        x: width

        onClicked: bar.buttonClick(objectName)
    }
    Divider {
        id: dividerLine

        y: 0
    }
    Divider {
        height: bar.height
        width: 1.5
        x: bar.width / 2
    }
}
