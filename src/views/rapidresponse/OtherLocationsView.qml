import Velk.Views

OtherLocationsViewClass {
    id: root

    area: Area.RapidResponse

    WizardLayout {
        wizard: root
    }
}
