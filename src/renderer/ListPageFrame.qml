import QtQuick
import Velk.Components
import Velk.Renderer
import Velk.Skin

// What every list page is made of: its title, its refresh button and its list.
Item {
    id: frame

    property alias delegate: list.delegate
    required property ListPage page
    property bool refreshable: true

    anchors.fill: parent

    PageTitle {
        id: titleGroup

        buttonWidth: frame.refreshable ? refreshBtn.width : 0
        text: frame.page.title

        DataButton {
            id: refreshBtn

            anchors.right: parent.right
            anchors.rightMargin: 7
            anchors.verticalCenter: parent.verticalCenter
            height: 0.8 * titleGroup.height
            objectName: "refreshBtn"
            text: Strings.getText("velk.action.refresh")
            visible: frame.refreshable
            width: height

            background: Rectangle {
                color: Theme.line
                radius: Theme.radius
                visible: refreshBtn.down
            }

            onClicked: frame.page.askToRefresh()

            Icon {
                anchors.centerIn: parent
                role: "IconReload"
            }
        }
    }
    DataList {
        id: list

        Accessible.name: frame.page.title
        anchors.fill: parent
        anchors.topMargin: titleGroup.height
        rows: frame.page.list

        delegate: TextRow {
        }
    }
}
