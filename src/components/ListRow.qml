import QtQuick
import QtQuick.Templates as T
import Velk.Skin

// The base of the rows of a DataList: press highlight, selection mark, keyboard cursor and divider.
T.ItemDelegate {
    id: row

    property bool clickable: true
    required property int index
    readonly property DataList list: ListView.view as DataList
    property bool selectable: true
    readonly property bool selected: selectable && list?.rows?.selectedIndex === index

    Accessible.name: text
    Accessible.selected: selected
    focusPolicy: Qt.NoFocus
    width: list?.width ?? 0

    onClicked: list.rows.pick(index)

    Rectangle {
        anchors.fill: parent
        color: Theme.highlight
        visible: row.selected || (row.down && row.clickable)

        Rectangle {
            color: Theme.accent
            height: parent.height
            visible: row.selected
            width: 6
        }
    }
    Divider {
    }
    FocusFrame {
        visible: row.list?.currentIndex === row.index
    }
}
