import QtQuick
import Velk.Components
import Velk.Skin

SettingsItemSimpleScrollClass {
    id: root

    readonly property int maxHeight: Constants.settingsItemMinHeight * Constants.settingsItemScrollMaxHeightMultiplier

    height: row.height
    width: row.width

    SettingsRow {
        id: row

        height: Math.max(Constants.settingsItemMinHeight, Math.min(root.maxHeight, titleHeight + text.contentHeight + 10))
        item: root
        titleHeight: Constants.settingsItemMinHeight / 2 - 3
        valueVisible: false

        ScrollingText {
            id: text

            height: row.height - y - 10
            padding: 4
            text: root.value
            width: row.textWidth
            y: row.titleHeight
        }
    }
}
