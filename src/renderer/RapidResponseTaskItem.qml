import QtQuick
import Velk.Components
import Velk.Skin

// A task's row. The room and what to do there come first and largest.
ListRow {
    id: row

    required property string assignedToValue
    required property string date
    required property string descriptionValue
    readonly property bool narrow: width < 480
    required property string personValue
    required property string statusTone
    required property string statusValue
    required property string titleValue
    required property string vipLevelValue

    height: 120
    text: titleValue + ", " + descriptionValue + ", " + statusValue

    Item {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: row.narrow ? 38 : 66

        Caption {
            id: titleLabel

            anchors.baseline: title.baseline
            text: Strings.getText("global.location") + ":"
        }
        Label {
            id: title

            anchors.left: titleLabel.right
            anchors.margins: 6
            anchors.right: statusLabel.visible ? statusLabel.left : status.left
            font.pixelSize: Theme.titleSize
            font.weight: Font.Bold
            text: row.titleValue
            y: 7
        }
        Caption {
            id: statusLabel

            anchors.baseline: title.baseline
            anchors.right: status.left
            anchors.rightMargin: 6
            text: Strings.getText("global.status") + ":"
            visible: !row.narrow
        }
        Rectangle {
            id: status

            anchors.right: parent.right
            color: Qt.alpha(statusText.color, 0.14)
            height: 28
            radius: height / 2
            width: statusText.width
            y: 10

            Caption {
                id: statusText

                color: Theme.tones[row.statusTone]
                font.weight: Font.Medium
                height: status.height
                leftPadding: 11
                rightPadding: 11
                text: row.statusValue
            }
        }
        Label {
            text: row.descriptionValue
            width: parent.width
            y: 41
        }
        Caption {
            text: Strings.getText("global.initiator") + ": " + row.personValue
            width: vipLevel.x - 8
            y: vipLevel.y
        }
        Caption {
            id: vipLevel

            anchors.right: parent.right
            text: Strings.getText("dtb.str.label.vip") + " " + row.vipLevelValue
            width: Math.min(implicitWidth, parent.width / 2)
            y: 70
        }
        Caption {
            text: (row.narrow ? "" : Strings.getText("str.new.assignedtitle") + ": ") + row.assignedToValue
            width: time.x - 8
            y: time.y
        }
        Caption {
            id: time

            anchors.right: parent.right
            text: row.date
            y: 92
        }
    }
    Icon {
        anchors.horizontalCenter: parent.right
        anchors.horizontalCenterOffset: row.narrow ? -20 : -33
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 42
        role: "arrowImg"
        size: 0.6 * row.height
    }
}
