import QtQuick
import Velk.Skin

// The title line of a wizard page.
Rectangle {
    id: titleGroup

    property real buttonWidth
    property alias text: title.text

    color: Theme.heading
    height: parent.height < 250 ? 44 : 66 // a low page needs its room for rows
    width: parent.width

    Label {
        id: title

        Accessible.role: Accessible.Heading
        anchors.fill: parent
        font.pixelSize: Theme.valueSize
        font.weight: Font.Medium
        fontSizeMode: Text.HorizontalFit
        leftPadding: Theme.margin
        minimumPixelSize: Theme.smallSize
        rightPadding: Theme.margin + titleGroup.buttonWidth
    }
    Divider {
    }
}
