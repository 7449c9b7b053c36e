import Velk.Views

TaskDetailsViewClass {
    area: Area.Engineering

    RowsLayout {
    }
}
