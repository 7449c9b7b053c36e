pragma ComponentBehavior: Bound
import QtQuick
import Velk.Components
import Velk.Skin
import Velk.Views

// The tiles of a menu: two columns upright, as many as fit on its side.
Scroller {
    id: scroller

    required property TileMenuView view

    anchors.fill: parent
    contentHeight: grid.y + grid.height

    Grid {
        id: grid

        readonly property real available: scroller.width - 2 * padding
        readonly property real cellWidth: Math.min(220, available / columns)
        readonly property int fitting: Math.max(1, Math.floor(available / (Constants.buttonWidth_240 + 16)))
        readonly property int lines: Math.ceil(tiles.count / columns)
        // What the height leaves over is shared out above and between the rows.
        readonly property real spare: Math.max(0, Math.min(60, (scroller.height - lines * 180 - 2 * padding) / (lines + 1)))

        anchors.horizontalCenter: parent.horizontalCenter
        columns: Math.min(fitting, scroller.width < scroller.height ? 2 : Math.max(1, tiles.count > 4 ? 3 : tiles.count))
        padding: Constants.buttonTilePadding_240
        rowSpacing: spare
        y: spare

        Repeater {
            id: tiles

            model: scroller.view.tiles

            DataButton {
                id: tile

                required property string iconRole
                required property int index
                required property string label

                focusRadius: Theme.largeRadius
                height: Math.max(180, caption.y + caption.height)
                text: label
                width: grid.cellWidth

                onClicked: scroller.view.tiles.pick(index)

                Rectangle {
                    id: face

                    anchors.horizontalCenter: parent.horizontalCenter
                    color: tile.down ? Qt.tint(icon.tone, Theme.pressed) : icon.tone
                    height: Constants.buttonHeight_240
                    radius: Theme.largeRadius
                    width: Constants.buttonWidth_240
                    y: 6

                    Icon {
                        id: icon

                        anchors.centerIn: parent
                        color: Theme.paper
                        role: tile.iconRole
                        size: 78
                    }
                }
                Label {
                    id: caption

                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 2
                    text: tile.label
                    width: tile.width
                    wrapMode: Text.Wrap
                    y: face.y + face.height + Constants.buttonLabelGap_240
                }
            }
        }
    }
}
