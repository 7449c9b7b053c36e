import QtQuick

// The face of a square button in the action bar: its icon with even margins, and no background at rest.
Rectangle {
    property bool down
    property alias role: icon.role

    color: down ? Theme.barPressed : "transparent"
    radius: Theme.radius

    Icon {
        id: icon

        anchors.centerIn: parent
        color: Theme.paper
        size: parent.height * 0.6
    }
}
