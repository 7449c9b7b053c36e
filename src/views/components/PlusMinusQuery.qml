import QtQuick
import Velk.Components
import Velk.Skin

PlusMinusQueryClass {
    id: box

    anchors.fill: parent

    BoxFrame {
        requestedHeight: Constants.messageBoxMinHeight + 10
        title: box.titleText
        titleLines: 1

        Row {
            id: steps

            readonly property real side: Math.min(56, width / 6)

            anchors.horizontalCenter: parent.horizontalCenter
            height: 56
            spacing: 6
            width: Math.min(parent.width - Theme.margin, 440)
            y: 11

            CustomButton {
                Accessible.name: Strings.getText("velk.scale.smaller")
                height: steps.height
                objectName: "btnMinus"
                text: "−"
                width: steps.side

                onClicked: box.minus()
            }
            Label {
                id: valueLabel

                font.pixelSize: Theme.valueSize
                fontSizeMode: Text.HorizontalFit
                height: steps.height
                horizontalAlignment: Text.AlignHCenter
                minimumPixelSize: 10
                objectName: "lblValue"
                text: box.valueName
                width: (steps.width - 2 * steps.side - 3 * steps.spacing) / 2
            }
            CustomButton {
                Accessible.name: Strings.getText("velk.scale.larger")
                height: steps.height
                objectName: "btnPlus"
                text: "+"
                width: steps.side

                onClicked: box.plus()
            }
            CustomButton {
                color: Theme.tones.neutral
                height: steps.height
                objectName: "btnAutomatic"
                text: Strings.getText("global.automatic")
                width: valueLabel.width

                onClicked: box.automatic()
            }
        }
        ButtonGroup {
            onButtonClick: buttonId => box.answer(buttonId)
        }
    }
}
