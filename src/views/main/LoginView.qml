import QtQuick
import Velk.Components
import Velk.Skin
import Velk.Views

LoginViewClass {
    id: view

    readonly property bool landscape: width > height
    readonly property real gap: Math.min(64, height / 16)

    actionContent: ViewMenuButton {
        navigator: view.navigator
    }

    Scroller {
        anchors.fill: parent
        contentHeight: form.height

        Grid {
            id: form

            anchors.horizontalCenter: parent.horizontalCenter
            columns: view.landscape ? (logo.visible ? 3 : 2) : 1
            horizontalItemAlignment: Grid.AlignHCenter
            spacing: view.landscape ? 48 : view.gap * 0.8
            topPadding: view.landscape ? Math.max(Theme.margin, view.height / 2 - 140) : view.height > 700 ? 76 : Theme.margin

            Logo {
                id: logo

                size: view.height > 700 || view.landscape ? 96 : 64
                visible: !view.landscape || view.width > 800
            }
            Column {
                spacing: 20
                width: Math.min(400, view.width - (view.landscape ? 260 : 2 * Theme.margin))

                TextField {
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    objectName: "txtUsername"
                    placeholderText: Strings.getText("global.userName")
                    text: view.username
                    width: parent.width

                    onEnterReleased: txtPassword.forceActiveFocus()
                    onTextEdited: view.username = text
                }
                TextField {
                    id: txtPassword

                    masked: true
                    objectName: "txtPassword"
                    placeholderText: Strings.getText("admin.system.user.pin")
                    text: view.password
                    width: parent.width

                    onEnterReleased: view.logIn()
                    onTextEdited: view.password = text
                }
                CheckBox {
                    checked: view.rememberUser
                    objectName: "checkbox1"
                    text: Strings.getText("global.remember.me")
                    width: parent.width

                    onClicked: view.rememberUser = !view.rememberUser
                }
            }
            Column {
                spacing: view.gap * 0.6

                CustomButton {
                    objectName: "loginButton"
                    text: Strings.getText("login.title")

                    onClicked: view.logIn()
                }
                DataButton {
                    id: settingsLabel

                    Accessible.role: Accessible.Link
                    height: 56
                    hoverEnabled: true
                    objectName: "settingsLabel"
                    text: Strings.getText("admin.common.settings")
                    width: 150

                    onClicked: view.navigator.chooseViewMenuItem("settings")

                    Label {
                        anchors.centerIn: parent
                        color: Theme.accent
                        font.underline: settingsLabel.hovered || settingsLabel.down
                        text: settingsLabel.text
                    }
                }
            }
        }
    }
}
