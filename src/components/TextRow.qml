import QtQuick
import Velk.Skin

// A list row of one line.
ListRow {
    id: row

    required property string label

    height: Constants.listDefaultRowHeight
    horizontalPadding: Theme.margin
    text: label

    Label {
        anchors.fill: parent
        font.pixelSize: Theme.valueSize
        font.weight: row.selected ? Font.Bold : Font.Normal
        leftPadding: row.leftPadding
        rightPadding: row.rightPadding
        text: row.label
    }
}
