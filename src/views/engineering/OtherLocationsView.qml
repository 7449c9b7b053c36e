import Velk.Views

OtherLocationsViewClass {
    id: root

    area: Area.Engineering

    WizardLayout {
        wizard: root
    }
}
