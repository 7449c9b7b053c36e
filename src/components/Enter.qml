import QtQuick

// Takes the release of Enter from the item that forwards its keys here. The client acts on the release:
// acting on the press would leave the release to whatever that opens.
Item {
    signal released

    Keys.onReleased: event => {
        event.accepted = (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !event.isAutoRepeat;
        if (event.accepted)
            released();
    }
}
