import Velk.Views

MinibarPostingViewClass {
    id: root

    WizardLayout {
        wizard: root
    }
}
