import Velk.Views

TaskDetailsViewClass {
    area: Area.Complaints

    RowsLayout {
    }
}
