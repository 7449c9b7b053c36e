import Velk.Views

MainViewClass {
    id: root

    actionContent: ViewMenuButton {
        navigator: root.navigator
    }

    TileLayout {
        view: root
    }
}
