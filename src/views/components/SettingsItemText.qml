import Velk.Components

SettingsItemTextClass {
    id: root

    height: row.height
    width: row.width

    SettingsRow {
        id: row

        item: root
    }
}
