import Velk.Views

TaskListLayout {
    area: Area.Complaints
}
