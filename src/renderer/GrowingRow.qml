import QtQuick
import Velk.Components
import Velk.Skin

// A list row of a title area over a text. It grows with the text up to three row heights, then scrolls it.
ListRow {
    id: row

    property real minHeight: Constants.settingsItemMinHeight
    readonly property real titleBaseline: 32
    property real titleHeight: Constants.settingsItemMinHeight / 2 - 5
    property int valueSize: Theme.bodySize

    clickable: false
    height: Math.max(minHeight, Math.min(Constants.settingsItemMinHeight * Constants.settingsItemScrollMaxHeightMultiplier, titleHeight + value.contentHeight + 12))

    ScrollingText {
        id: value

        font.pixelSize: row.valueSize
        font.weight: row.selected ? Font.Bold : Font.Normal
        height: row.height - y - 12
        padding: 2
        text: row.text
        width: row.width
        y: row.titleHeight

        // While the text scrolls, taps on it no longer reach the row.
        TapHandler {
            enabled: value.interactive

            onTapped: row.clicked()
        }
    }
}
