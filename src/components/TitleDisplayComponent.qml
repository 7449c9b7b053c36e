import QtQuick
import Velk.Skin

// A one-line title in the style of the action bar, cut to its width, over a shadow one unit lower.
Item {
    id: component

    readonly property alias isTruncated: title.truncated
    property alias text: title.text

    baselineOffset: title.baselineOffset
    implicitHeight: title.implicitHeight
    implicitWidth: title.implicitWidth

    Label {
        Accessible.ignored: true
        color: Theme.textShadowColor
        font: title.font
        height: component.height
        opacity: Theme.textShadowAlpha
        text: title.text
        width: component.width
        y: 1
    }
    Label {
        id: title

        anchors.fill: parent
        color: Theme.paper
        font.pixelSize: Theme.titleSize
        font.weight: Font.Medium
    }
}
