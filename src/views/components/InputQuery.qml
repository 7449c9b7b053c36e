import QtQuick
import Velk.Components
import Velk.Skin

InputQueryClass {
    id: box

    anchors.fill: parent

    BoxFrame {
        requestedHeight: Constants.messageBoxMinHeight
        title: box.titleText
        titleLines: 1

        TextField {
            Accessible.name: box.titleText
            focus: true
            masked: box.valueIsMasked
            objectName: "value"
            text: box.value
            width: parent.width - 2 * x
            x: Theme.margin
            y: 12

            onEnterReleased: box.accept()
            onTextEdited: box.value = text
        }
        ButtonGroup {
            dividerVisible: false

            onButtonClick: buttonId => box.answer(buttonId)
        }
    }
}
