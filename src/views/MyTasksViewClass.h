#pragma once

#include "components/RowList.h"
#include "views/LocalisableView.h"
#include "views/ViewData.h"
#include "views/WorkArea.h"

namespace velk {

/// The open tasks of one work area: the runner's own, another attendant's, or a location's.
class MyTasksViewClass : public velk::LocalisableView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velk::Area::Id area MEMBER m_area REQUIRED)
    Q_PROPERTY(velk::SelectionList *taskList READ taskList CONSTANT)
    Q_PROPERTY(QString titleLine MEMBER m_titleLine NOTIFY titleLinesChanged)
    Q_PROPERTY(QString secondLine MEMBER m_secondLine NOTIFY titleLinesChanged)

public:
    MyTasksViewClass();

    SelectionList *taskList() { return &m_tasks; }

    /// Lists those of `tasks` that belong to the area.
    void showTasks(const Ref<ArrayOf_tns2_OfServiceRequest> &tasks);

signals:
    void titleLinesChanged();

private:
    void onViewActivate() override;
    TaskListData listData() const;
    void setTitles(const TaskListData &data);
    bool detailsReadOnly() const;
    void openDetails();

    Area::Id m_area = {};
    QString m_titleLine;
    QString m_secondLine;
    RowList<Ref<OfServiceRequest>> m_tasks;
};

} // namespace velk
