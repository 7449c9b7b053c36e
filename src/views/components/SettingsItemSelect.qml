import Velk.Components

SettingsItemSelectClass {
    id: root

    height: row.height
    width: row.width

    SettingsRow {
        id: row

        item: root
    }
}
