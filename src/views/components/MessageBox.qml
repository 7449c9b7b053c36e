import QtQuick
import Velk.Components

MessageBoxClass {
    id: box

    anchors.fill: parent

    MessageFrame {
        message: box.messageText
        title: box.titleText

        OkButtonGroup {
            focus: true

            onButtonClick: buttonId => box.answer(buttonId)
        }
    }
}
