#pragma once

#include "renderer/AttendantSelectTaskItemClass.h"
#include "renderer/SimpleSelectTaskItemClass.h"
#include "views/WizardView.h"
#include "views/WorkArea.h"

namespace velk {

/// The wizard that opens the tasks of another attendant or of a location: which of the two, and then whose.
class OtherLocationsViewClass : public velk::WizardView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velk::Area::Id area MEMBER m_area REQUIRED)

private:
    void build() override;
    void goForward() override;
    void doFinishWizard() override;

    Area::Id m_area = {};
    SimpleSelectTaskItemClass *m_choice = nullptr;
    // The second page is one of these.
    AttendantSelectTaskItemClass *m_attendant = nullptr;
    LocationSelectTaskItemClass *m_location = nullptr;
};

} // namespace velk
