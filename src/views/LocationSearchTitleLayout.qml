import QtQuick
import Velk.Components
import Velk.Skin
import Velk.Views

// The location search in the title bar.
Item {
    id: layout

    required property WizardView wizard

    anchors.fill: parent
    enabled: !wizard.requestUnderWay
    visible: wizard.searchShown

    TextField {
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.valueSize
        inputMethodHints: layout.wizard.numericSearch ? Qt.ImhDigitsOnly : Qt.ImhNoPredictiveText
        objectName: "search"
        placeholderText: Strings.getText("velk.action.search")
        width: layout.width

        onEnterReleased: layout.wizard.forceActiveFocus()
        onTextEdited: layout.wizard.searchLocation(text)
    }
}
