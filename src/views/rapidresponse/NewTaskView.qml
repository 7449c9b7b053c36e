import Velk.Views

NewTaskViewClass {
    id: root

    area: Area.RapidResponse

    WizardLayout {
        wizard: root
    }
}
