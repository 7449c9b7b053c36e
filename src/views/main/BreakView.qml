import QtQuick
import Velk.Components
import Velk.Skin
import Velk.Views

BreakViewClass {
    id: view

    Grid {
        anchors.centerIn: parent
        columns: view.width > view.height ? 2 : 1
        horizontalItemAlignment: Grid.AlignHCenter
        spacing: 70
        verticalItemAlignment: Grid.AlignVCenter

        Icon {
            role: "Icon_RR_break"
            size: 220
        }
        CustomButton {
            color: Theme.tones.break
            objectName: "endBtn"
            text: Strings.getText("pda.w15")
            width: 220

            onClicked: view.endBreak()
        }
    }
}
