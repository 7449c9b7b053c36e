import QtQuick
import Velk.Skin

// The background of a text input.
Rectangle {
    property bool focused

    border.color: focused ? Theme.accent : Theme.outline
    border.width: focused ? 2.5 : 1.5
    color: Theme.paper
    radius: Theme.radius
}
