import Velk.Views

PopupsLayout {
}
