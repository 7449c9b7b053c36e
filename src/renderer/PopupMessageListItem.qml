import QtQuick
import Velk.Skin

// A pop-up message's row.
GrowingRow {
    id: row

    required property string createdValue
    required property string messageValue
    required property string priorityValue

    minHeight: 120
    selectable: false
    text: messageValue
    titleHeight: 64

    Caption {
        anchors.baseline: parent.top
        anchors.baselineOffset: row.titleBaseline
        text: Strings.getText("str.service.status.created") + ": " + row.createdValue
        width: row.width - 2 * x
        x: Theme.margin
    }
    Caption {
        id: messageTitle

        text: Strings.getText("popup.message") + ":"
        x: Theme.margin
        y: row.titleHeight - height
    }
    Caption {
        anchors.baseline: messageTitle.baseline
        anchors.left: messageTitle.right
        anchors.right: parent.right
        horizontalAlignment: Text.AlignRight
        leftPadding: 12
        rightPadding: Theme.margin
        text: Strings.getText("global.priority") + ": " + row.priorityValue
    }
}
