import Velk.Views

TaskListLayout {
    area: Area.RapidResponse
}
