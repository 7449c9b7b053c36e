import QtQuick
import Velk.Components
import Velk.Skin

// A task's row. The room and what to do there come first and largest. However narrow the row, its labels
// stay whole, and the values beside them are cut short instead.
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
        id: content

        readonly property int gap: 6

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
            anchors.leftMargin: content.gap
            anchors.right: statusLabel.left
            anchors.rightMargin: content.gap
            font.pixelSize: Theme.titleSize
            font.weight: Font.Bold
            text: row.titleValue
            y: 7
        }
        Caption {
            id: statusLabel

            anchors.baseline: title.baseline
            anchors.right: status.left
            anchors.rightMargin: content.gap
            text: Strings.getText("global.status") + ":"
        }
        Rectangle {
            id: status

            // What the title and the status share: the title keeps its whole width while the status keeps half.
            readonly property real room: content.width - titleLabel.width - statusLabel.width - 3 * content.gap

            anchors.right: parent.right
            color: Qt.alpha(statusText.color, 0.14)
            height: 28
            radius: height / 2
            width: Math.min(statusText.implicitWidth, Math.max(room - title.implicitWidth, room / 2))
            y: 10

            Caption {
                id: statusText

                color: Theme.tones[row.statusTone]
                font.weight: Font.Medium
                height: status.height
                leftPadding: 11
                rightPadding: 11
                text: row.statusValue
                width: status.width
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
            id: assignedToLabel

            text: Strings.getText("str.new.assignedtitle") + ":"
            y: time.y
        }
        Caption {
            id: assignedTo

            readonly property real least: Math.min(implicitWidth, 2 * font.pixelSize)

            anchors.left: assignedToLabel.right
            anchors.leftMargin: 4
            anchors.right: time.left
            anchors.rightMargin: 8
            text: row.assignedToValue
            y: time.y
        }
        Caption {
            id: time

            anchors.right: parent.right
            text: row.date
            // Whole, while the name beside it keeps a few letters: a time cut short says nothing.
            width: Math.min(implicitWidth, content.width - assignedToLabel.width - 12 - assignedTo.least)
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
