import Velk.Views

TaskListLayout {
    area: Area.Engineering
}
