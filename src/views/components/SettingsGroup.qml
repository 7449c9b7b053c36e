import QtQuick
import Velk.Skin

// A column of settings rows, which take their size from it. A hidden row takes no room.
Column {
    property real rowHeight: Constants.settingsItemMinHeight
}
