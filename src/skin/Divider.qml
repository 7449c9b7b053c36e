import QtQuick

// The line along the bottom of a row.
Rectangle {
    color: Theme.line
    height: 1.5
    width: parent.width
    y: parent.height - height
}
