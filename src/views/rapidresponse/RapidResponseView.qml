import Velk.Views

HubViewClass {
    id: root

    area: Area.RapidResponse

    TileLayout {
        view: root
    }
}
