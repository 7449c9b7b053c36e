import Velk.Views

TaskDetailsViewClass {
    area: Area.RapidResponse

    RowsLayout {
    }
}
