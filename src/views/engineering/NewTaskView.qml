import Velk.Views

NewTaskViewClass {
    id: root

    area: Area.Engineering

    WizardLayout {
        wizard: root
    }
}
