#pragma once

#include "renderer/DetailsSelectTaskItemClass.h"
#include "renderer/StrServiceSelectTaskItemClass.h"
#include "views/WizardView.h"
#include "views/WorkArea.h"

namespace velk {

/// The wizard that raises a task or a complaint: where, what, and any details.
class NewTaskViewClass : public velk::WizardView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velk::Area::Id area MEMBER m_area REQUIRED)

private:
    void build() override;
    void doFinishWizard() override;

    Area::Id m_area = {};
    LocationSelectTaskItemClass *m_location = nullptr;
    StrServiceSelectTaskItemClass *m_service = nullptr;
    DetailsSelectTaskItemClass *m_details = nullptr;
};

} // namespace velk
