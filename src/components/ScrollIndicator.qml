import QtQuick
import QtQuick.Templates as T
import Velk.Skin

// Shows, whenever there is more than fits, how much more.
T.ScrollIndicator {
    minimumSize: 0.05
    padding: 2
    visible: size < 1
    width: 9

    contentItem: Rectangle {
        color: Theme.outline
        radius: width / 2
    }
}
