import QtQuick
import Velk.Skin

// What every box stands in: the overlay, and a panel centred on the application with an optional title.
Rectangle {
    id: frame

    default property alias content: body.data
    readonly property real maxHeight: height * Constants.queryBoxesMaxPercentHeight / 100
    property bool outlined
    property real requestedHeight
    property string title
    readonly property real titleHeight: title === "" ? 0 : titleLabel.height + line.height
    property int titleLines: 2

    anchors.fill: parent
    color: Theme.overlay

    Rectangle {
        Accessible.name: frame.title
        Accessible.role: Accessible.Dialog
        anchors.centerIn: parent
        border.color: Theme.outline
        border.width: frame.outlined ? 1.5 : 0
        color: Theme.paper
        height: frame.requestedHeight
        objectName: "panel"
        radius: 16
        width: frame.width * Constants.queryBoxesPercentWidth / 100

        Label {
            id: titleLabel

            font.pixelSize: Theme.titleSize
            font.weight: Font.Medium
            fontSizeMode: frame.titleLines === 1 ? Text.HorizontalFit : Text.FixedSize
            height: frame.titleLines === 1 ? 60 : implicitHeight
            leftPadding: Theme.margin
            maximumLineCount: frame.titleLines
            minimumPixelSize: Theme.smallSize - 2
            padding: 13
            rightPadding: Theme.margin
            text: frame.title
            width: parent.width
            wrapMode: frame.titleLines === 1 ? Text.NoWrap : Text.Wrap
        }
        Rectangle {
            id: line

            anchors.top: titleLabel.bottom
            color: Theme.accent
            height: 2
            visible: frame.title !== ""
            width: parent.width
        }
        Item {
            id: body

            anchors.fill: parent
            anchors.topMargin: frame.titleHeight
        }
    }
}
