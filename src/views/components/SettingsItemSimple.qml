import Velk.Components

SettingsItemSimpleClass {
    id: root

    height: row.height
    width: row.width

    SettingsRow {
        id: row

        item: root
    }
}
