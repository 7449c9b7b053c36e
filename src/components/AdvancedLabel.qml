import QtQuick
import Velk.Components
import Velk.Skin

AdvancedLabelClass {
    id: root

    property alias font: label.font

    implicitHeight: label.height

    Label {
        id: label

        elide: Text.ElideNone
        text: root.text
        width: root.width
        wrapMode: Text.Wrap
    }
}
