import QtQuick
import Velk.Components
import Velk.Renderer
import Velk.Skin

DetailsSelectTaskItemClass {
    id: page

    anchors.fill: parent

    onSetTextFieldFocus: value.focus = true

    PageTitle {
        id: titleGroup

        text: page.title
    }
    TextField {
        id: value

        Accessible.name: page.title
        font.pixelSize: Theme.valueSize
        height: 60
        inputMethodHints: page.numeric ? Qt.ImhDigitsOnly : Qt.ImhNone
        objectName: "value"
        text: page.value
        width: page.width - 2 * x
        x: Theme.margin
        y: titleGroup.height + Theme.margin

        onEnterReleased: focus = false
        onTextEdited: page.value = text
    }
}
