import QtQuick
import Velk.Skin

// A text of any length in a limited space. Tab stops on it while there is something to scroll.
Scroller {
    id: scroller

    property alias font: label.font
    property real padding
    property alias text: label.text

    Accessible.name: text
    activeFocusOnTab: interactive || activeFocus
    contentHeight: label.height + 2 * padding

    AdvancedLabel {
        id: label

        width: scroller.width - 2 * x
        x: Theme.margin
        y: scroller.padding
    }
    FocusFrame {
        parent: scroller
        visible: scroller.activeFocus
    }
}
