import QtQuick
import Velk.Skin

// The frame of the message and question boxes: as high as the message needs, which scrolls at the limit.
BoxFrame {
    property alias message: text.text

    requestedHeight: Math.max(Constants.messageBoxMinHeight, Math.min(maxHeight, titleHeight + text.contentHeight + Theme.buttonBarHeight))

    ScrollingText {
        id: text

        anchors.bottomMargin: Theme.buttonBarHeight
        anchors.fill: parent
        objectName: "message"
        padding: 18
    }
}
