import QtQuick

// Marks the control that the keyboard is on.
Rectangle {
    anchors.fill: parent
    border.color: Theme.logo
    border.width: 4
    color: "transparent"
    radius: Theme.radius
    z: 1
}
