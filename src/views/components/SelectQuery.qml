import QtQuick
import Velk.Components
import Velk.Skin

SelectQueryClass {
    id: box

    anchors.fill: parent

    BoxFrame {
        id: frame

        readonly property int inset: 16
        readonly property int rowsShown: Math.ceil((maxHeight - 2 * inset) / Constants.listDefaultRowHeight)

        requestedHeight: Math.max(1, Math.min(list.count, rowsShown)) * Constants.listDefaultRowHeight + 2 * inset

        DataList {
            id: list

            Accessible.name: box.listName
            anchors.bottomMargin: frame.inset
            anchors.fill: parent
            anchors.topMargin: frame.inset
            rows: box.list

            delegate: TextRow {
            }
        }
    }
}
