import QtQuick
import QtQuick.Templates as T
import Velk.Components
import Velk.Skin

MultiLineInputQueryClass {
    id: box

    anchors.fill: parent

    BoxFrame {
        id: frame

        readonly property real fixedHeight: titleHeight + prompt.height + Theme.buttonBarHeight
        readonly property real rowsHeight: additionalGroup.children.length * Constants.settingsItemMinHeight
        readonly property real textHeight: 140
        readonly property real excess: Math.max(0, (fixedHeight + textHeight + rowsHeight) / maxHeight - 1)
        // Text and rows give up half the excess, and as much more as keeps the buttons on the screen.
        readonly property real shrink: Math.max(0, Math.min(1 - excess / 2, (height - fixedHeight) / (textHeight + rowsHeight)))

        requestedHeight: Math.max(Constants.multiLineMessageBoxMinHeight, fixedHeight + shrink * (textHeight + rowsHeight))
        title: box.titleText
        titleLines: 1

        Label {
            id: prompt

            color: Theme.dim
            font.pixelSize: Theme.captionSize
            height: 36
            text: box.promptText
            width: parent.width - 2 * x
            x: Theme.margin
        }
        Flickable {
            anchors.left: prompt.left
            anchors.right: prompt.right
            anchors.top: prompt.bottom
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            height: frame.shrink * frame.textHeight - 10

            T.TextArea.flickable: T.TextArea {
                id: comment

                Accessible.name: box.promptText
                color: Theme.ink
                focus: true
                font.family: Theme.family
                font.pixelSize: Theme.bodySize
                implicitHeight: contentHeight + 2 * padding
                objectName: "value"
                padding: 10
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap

                background: InputFrame {
                    focused: comment.activeFocus
                }

                Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                onTextChanged: box.value = text
            }
        }
        SettingsGroup {
            id: additionalGroup

            anchors.bottom: buttons.top
            objectName: "additionalGroup"
            rowHeight: frame.shrink * Constants.settingsItemMinHeight
            width: parent.width
        }
        ButtonGroup {
            id: buttons

            dividerVisible: frame.rowsHeight === 0

            onButtonClick: buttonId => box.answer(buttonId)
        }
    }
}
