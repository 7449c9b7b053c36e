import QtQuick
import Velk.Components
import Velk.Renderer
import Velk.Views

MyTasksViewClass {
    id: view

    titleContent: MyTasksTitleLayout {
        title: view.titleLine
        value: view.secondLine
    }

    DataList {
        Accessible.name: view.title
        anchors.fill: parent
        rows: view.taskList

        delegate: RapidResponseTaskItem {
        }
    }
}
