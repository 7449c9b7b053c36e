import Velk.Views

SettingsViewClass {
    RowsLayout {
    }
}
