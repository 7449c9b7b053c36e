import Velk.Views

RoomStatusViewClass {
    id: root

    WizardLayout {
        wizard: root
    }
}
