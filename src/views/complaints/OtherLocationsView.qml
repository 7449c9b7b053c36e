import Velk.Views

OtherLocationsViewClass {
    id: root

    area: Area.Complaints

    WizardLayout {
        wizard: root
    }
}
