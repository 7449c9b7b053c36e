import QtQuick
import Velk.Components
import Velk.Skin

// The face of a settings row: its title over its value, and an arrow while it can be tapped.
DataButton {
    id: row

    readonly property SettingsGroup group: item.parent as SettingsGroup
    required property SettingsItem item
    readonly property real textWidth: width - (item.clickable ? arrow.width : 0)
    property real titleHeight: height / 2 - 3
    property alias valueVisible: value.visible

    Accessible.role: item.clickable ? Accessible.Button : Accessible.StaticText
    activeFocusOnTab: item.clickable || activeFocus
    height: group?.rowHeight ?? 0
    text: item.title + ": " + item.value
    width: group?.width ?? 0

    background: Rectangle {
        color: Theme.highlight
        visible: row.down && row.item.clickable
    }

    onClicked: item.tap()

    Label {
        color: Theme.dim
        font.pixelSize: Math.min(Theme.captionSize, value.font.pixelSize)
        fontSizeMode: Text.HorizontalFit
        height: row.titleHeight
        leftPadding: Theme.margin
        minimumPixelSize: Theme.smallSize - 3
        text: row.item.title
        verticalAlignment: Text.AlignBottom
        width: row.textWidth
    }
    Label {
        id: value

        font.pixelSize: Math.max(1, Math.min(Theme.valueSize, row.height * 0.36))
        leftPadding: Theme.margin
        text: row.item.value
        width: row.textWidth
        y: row.height * 0.52
    }
    Icon {
        id: arrow

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 42
        role: "arrowImg"
        size: 0.6 * Constants.settingsItemMinHeight
        visible: row.item.clickable
    }
    Divider {
    }
}
