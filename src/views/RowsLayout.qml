import QtQuick
import Velk.Components

// A screenful of settings rows, which the screen adds to the group.
Scroller {
    id: scroller

    activeFocusOnTab: interactive || activeFocus
    anchors.fill: parent
    contentHeight: itemsGroup.height

    SettingsGroup {
        id: itemsGroup

        objectName: "itemsGroup"
        width: scroller.width
    }
}
