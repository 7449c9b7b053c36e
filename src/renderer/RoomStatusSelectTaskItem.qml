import QtQuick
import Velk.Components
import Velk.Renderer
import Velk.Skin

RoomStatusSelectTaskItemClass {
    id: root

    anchors.fill: parent

    ListPageFrame {
        page: root

        delegate: TextRow {
            id: row

            required property string statusIcon

            height: Constants.settingsItemMinHeight
            leftPadding: icon.width + 2 * Theme.margin

            Icon {
                id: icon

                anchors.verticalCenter: parent.verticalCenter
                role: row.statusIcon
                size: 0.6 * row.height
                x: Theme.margin
            }
        }
    }
}
