import QtQuick
import Velk.Components
import Velk.Renderer
import Velk.Views

PopupsViewClass {
    id: view

    DataList {
        Accessible.name: view.title
        anchors.fill: parent
        rows: view.popupsList

        delegate: PopupMessageListItem {
        }
    }
}
