import QtQuick
import Velk.Components
import Velk.Renderer
import Velk.Skin

LocationSelectWithRoomStatusTaskItemClass {
    id: root

    anchors.fill: parent

    ListPageFrame {
        page: root

        delegate: TextRow {
            id: row

            required property string currentStatus
            required property string statusIcon

            rightPadding: width - status.x + 8
            text: label + " " + currentStatus

            Label {
                id: status

                anchors.right: icon.left
                anchors.rightMargin: 10
                color: icon.tone
                font.pixelSize: Theme.captionSize
                height: row.height
                text: row.currentStatus
                width: Math.min(implicitWidth, row.width / 2)
            }
            Icon {
                id: icon

                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                role: row.statusIcon
            }
        }
    }
}
