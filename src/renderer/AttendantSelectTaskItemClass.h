#pragma once

#include "renderer/ListPage.h"

namespace velk {

/// The page of the attendants who are logged on.
class AttendantSelectTaskItemClass : public velk::ListPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto layout = "AttendantSelectTaskItem";

    struct Attendant {
        QString name;
        QString id;
    };

    RowList<Attendant> *list() override { return &m_list; }

private:
    void refresh() override;

    RowList<Attendant> m_list{{"label", &Attendant::name}};
};

} // namespace velk
