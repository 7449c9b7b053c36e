import QtQuick
import Velk.Skin

// A service's row: its code over its text, which makes the row grow.
GrowingRow {
    id: row

    required property string serviceCode
    required property string serviceText

    text: serviceText
    valueSize: Theme.valueSize

    Caption {
        anchors.baseline: parent.top
        anchors.baselineOffset: row.titleBaseline
        text: row.serviceCode
        width: row.width - 2 * x
        x: Theme.margin
    }
}
