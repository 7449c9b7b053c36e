import QtQuick
import Velk.Skin

// The product's mark. It is drawn, so it is sharp at every density.
Rectangle {
    id: logo

    property string role: "splashImage"
    property real size: 96

    color: Theme.logo
    height: size
    radius: size / 4
    width: size

    Label {
        Accessible.ignored: true
        anchors.centerIn: parent
        color: Theme.bar
        font.pixelSize: Math.max(1, logo.size * 0.62)
        font.weight: Font.Bold
        text: Assets.glyph(logo.role)
    }
}
