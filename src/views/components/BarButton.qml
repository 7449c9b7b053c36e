import QtQuick
import Velk.Skin

// One button of a button bar.
DataButton {
    id: button

    // Unlike `enabled`, this stays as it is while a box covers the bar.
    property bool available: true

    enabled: available
    focusRadius: 16
    height: Theme.buttonBarHeight

    background: Rectangle {
        color: Theme.highlight
        radius: button.focusRadius
        visible: button.down
    }

    Label {
        anchors.fill: parent
        color: button.available ? Theme.accent : Theme.disabled
        font.pixelSize: Theme.titleSize
        font.weight: Font.Medium
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        padding: 8
        text: button.text
    }
}
