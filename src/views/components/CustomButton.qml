import QtQuick
import Velk.Skin

// The filled square button.
DataButton {
    id: button

    property color color: Theme.accent

    focusRadius: Math.min(Theme.largeRadius, height / 5)
    height: 150
    width: 150

    background: Rectangle {
        color: button.down ? Qt.tint(button.color, Theme.pressed) : button.color
        radius: button.focusRadius
    }

    Label {
        anchors.fill: parent
        color: Theme.paper
        font.pixelSize: Theme.titleSize
        font.weight: Font.Medium
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: 10
        padding: 6
        text: button.text
    }
}
