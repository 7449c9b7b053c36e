import QtQuick
import QtQuick.Templates as T
import Velk.Skin

// A one-line input. A masked one cannot be copied from, and is kept from the soft keyboard's dictionary.
T.TextField {
    id: field

    property bool masked

    signal enterReleased

    Accessible.name: placeholderText
    Keys.forwardTo: [enter]
    color: Theme.ink
    echoMode: masked ? TextInput.Password : TextInput.Normal
    font.family: Theme.family
    font.pixelSize: Theme.bodySize
    height: Constants.textFieldHeight
    leftPadding: 14
    passwordCharacter: "•"
    rightPadding: 14
    selectByMouse: true
    selectedTextColor: Theme.paper
    selectionColor: Theme.accent
    verticalAlignment: TextInput.AlignVCenter

    background: InputFrame {
        focused: field.activeFocus
    }

    Enter {
        id: enter

        onReleased: field.enterReleased()
    }
    Label {
        Accessible.ignored: true
        anchors.fill: parent
        color: Theme.dim
        leftPadding: field.leftPadding
        text: field.placeholderText
        visible: field.displayText === ""
    }
}
