import QtQuick
import Velk.Skin

// Covers the application while it starts. The image is letterboxed: always whole, never stretched.
Rectangle {
    id: splash

    readonly property real unit: Math.min(width / 540, height / 540)

    color: Theme.bar

    Column {
        anchors.centerIn: parent
        spacing: 32 * splash.unit

        Logo {
            anchors.horizontalCenter: parent.horizontalCenter
            role: Assets.splashRole()
            size: 180 * splash.unit
        }
        Label {
            color: Theme.paper
            font.pixelSize: Math.max(1, Theme.displaySize * splash.unit)
            font.weight: Font.Medium
            text: "VELK Mobile"
        }
    }
}
