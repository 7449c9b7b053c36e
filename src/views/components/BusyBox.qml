import QtQuick
import Velk.Components
import Velk.Skin

BusyBoxClass {
    id: box

    anchors.fill: parent

    BoxFrame {
        color: "transparent"
        outlined: true
        requestedHeight: Constants.busyBoxHeight

        Label {
            anchors.fill: parent
            anchors.margins: Theme.margin
            font.pixelSize: Theme.titleSize
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            text: box.messageText
            wrapMode: Text.Wrap
        }
        Rectangle {
            id: track

            color: Theme.line
            height: 5
            radius: 2.5
            width: parent.width - 2 * x
            x: 2 * Theme.margin
            y: parent.height - 28

            Rectangle {
                property real progress

                color: Theme.accent
                height: track.height
                radius: track.radius
                width: track.width / 4
                x: progress * (track.width - width)

                NumberAnimation on progress  {
                    duration: 1600
                    easing.type: Easing.SineCurve
                    from: 0
                    loops: Animation.Infinite
                    to: 1
                }
            }
        }
    }
}
