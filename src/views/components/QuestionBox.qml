import QtQuick
import Velk.Components
import Velk.Skin

QuestionBoxClass {
    id: box

    anchors.fill: parent

    MessageFrame {
        message: box.messageText
        title: box.titleText

        ButtonGroup {
            cancelLabel: Strings.getText(box.isYesNo ? "global.action.no" : "global.action.cancel")
            okLabel: Strings.getText(box.isYesNo ? "global.action.yes" : "global.action.ok")

            onButtonClick: buttonId => box.answer(buttonId)
        }
    }
}
