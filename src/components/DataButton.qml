import QtQuick
import QtQuick.Templates as T
import Velk.Skin

// The base of everything that is tapped. Tab reaches it; Space and Enter press it.
T.AbstractButton {
    id: button

    property alias focusRadius: focusFrame.radius

    Accessible.name: text
    Keys.forwardTo: [enter]
    focusPolicy: Qt.TabFocus

    Enter {
        id: enter

        onReleased: button.clicked()
    }
    FocusFrame {
        id: focusFrame

        visible: button.visualFocus
    }
}
