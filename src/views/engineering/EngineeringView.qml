import Velk.Views

HubViewClass {
    id: root

    area: Area.Engineering

    TileLayout {
        view: root
    }
}
