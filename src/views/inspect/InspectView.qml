import Velk.Views

InspectViewClass {
    id: root

    TileLayout {
        view: root
    }
}
