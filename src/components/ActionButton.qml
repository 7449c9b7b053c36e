import Velk.Skin

// A square icon button for the action bar.
DataButton {
    id: button

    property string role

    height: 0.9 * Theme.actionBarHeight
    objectName: "actionButton"
    width: height

    background: ActionButtonSkin {
        down: button.down
        role: button.role
    }
}
