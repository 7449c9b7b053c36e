import Velk.Views

HubViewClass {
    id: root

    area: Area.Complaints

    TileLayout {
        view: root
    }
}
