import Velk.Components
import Velk.Skin

// The action-bar button that opens and closes the view menu.
ActionButton {
    required property ViewNavigator navigator

    role: "Icon_view_settings"
    text: Strings.getText("velk.action.menu")

    onClicked: navigator.toggleViewMenu()
}
