import QtQuick
import Velk.Components

// The view stack with its action bar and its view menu.
FocusScope {
    id: frame

    property alias navigationContent: actionBar.navigationContent
    readonly property ViewNavigator navigator: stack

    ActionBar {
        id: actionBar

        objectName: "actionBar"
        view: stack.activeView
        width: frame.width

        onClicked: stack.actionBarClick()
    }
    ViewNavigator {
        id: stack

        anchors.fill: frame
        anchors.topMargin: actionBar.height
        enabled: !viewMenuOpen
    }
    ViewMenu {
        anchors.fill: stack
        navigator: stack
    }
}
