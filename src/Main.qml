import QtQuick
import Velk.Components
import Velk.Skin
import Velk.Views

VelkMobileApp {
    id: app

    navigator: frame.navigator
    popUps: popUps
    splashScreenMinimumDisplayTime: 3000

    IOS7ApplicationSkin {
        id: skin

        anchors.fill: parent
        enabled: !popUps.blocking && !app.splashShown

        NavigatorFrame {
            id: frame

            anchors.fill: parent
            anchors.topMargin: skin.inset
            focus: !popUps.blocking

            navigationContent: DataButton {
                anchors.fill: parent
                objectName: "logoButton"
                text: frame.navigator.activeView ? Strings.getText("velk.action.home") : ""

                onClicked: frame.navigator.popToFirstView()

                Logo {
                    anchors.centerIn: parent
                    size: 44
                }
            }
        }
    }
    PopUpLayer {
        id: popUps

        anchors.fill: parent
        enabled: !app.splashShown
        focus: blocking
    }
    MultiDPISplashScreen {
        anchors.fill: parent
        objectName: "splash"
        visible: app.splashShown
    }
}
