import Velk.Views

RoomSelectViewClass {
    id: root

    WizardLayout {
        wizard: root
    }
}
