import Velk.Views

NewTaskViewClass {
    id: root

    area: Area.Complaints

    WizardLayout {
        wizard: root
    }
}
