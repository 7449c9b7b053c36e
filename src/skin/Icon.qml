import QtQuick
import Velk.Skin

// The image that Assets holds for a role; nothing for an unknown role.
Label {
    property string role
    property real size: 36
    readonly property color tone: Theme.tones[Assets.tone(role)] ?? Theme.dim

    Accessible.ignored: true
    color: tone
    elide: Text.ElideNone
    font.family: Theme.iconFamily
    font.pixelSize: Math.max(1, size)
    height: size
    horizontalAlignment: Text.AlignHCenter
    text: Assets.glyph(role)
    width: size
}
