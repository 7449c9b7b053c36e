import QtQuick
import Velk.Components
import Velk.Skin
import Velk.Views

// What every wizard is made of: the paged list, the button bar, and the search in the action bar.
Item {
    id: layout

    required property WizardView wizard

    anchors.fill: parent

    Binding {
        property: "titleContent"
        target: layout.wizard

        value: LocationSearchTitleLayout {
            wizard: layout.wizard
        }
    }
    Binding {
        property: "actionContent"
        target: layout.wizard

        value: ActionButton {
            role: "IconSearch"
            text: Strings.getText("velk.action.search")
            visible: layout.wizard.searchShown
        }
    }
    PagedListSkin {
        anchors.bottomMargin: buttonGroup.height
        anchors.fill: parent
        enabled: !layout.wizard.requestUnderWay
        objectName: "pagedList"
        // Qt 6.4's linter takes a list of C++ items for another type than a list of items.
        pages: layout.wizard.pages // qmllint disable type
        selectedIndex: layout.wizard.currentIndex

        onSelectedIndexChanged: scrollToPageIndex(selectedIndex, true)
    }
    ButtonGroup {
        id: buttonGroup

        cancelEnabled: layout.wizard.canGoForward
        cancelLabel: layout.wizard.forwardLabel
        okEnabled: layout.wizard.canGoBack
        okLabel: Strings.getText("reporting.viewer.tooltip.previous.page")

        onButtonClick: buttonId => layout.wizard.btnHandler2(buttonId)
    }
}
