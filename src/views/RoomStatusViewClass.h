#pragma once

#include "renderer/RoomStatusSelectTaskItemClass.h"
#include "views/WizardView.h"

namespace velk {

/// The wizard that sets a room's status. In room mode it does not ask which room.
class RoomStatusViewClass : public velk::WizardView
{
    Q_OBJECT
    QML_ELEMENT

private:
    void build() override;
    void doFinishWizard() override;

    LocationSelectTaskItemClass *m_location = nullptr; ///< None in room mode.
    RoomStatusSelectTaskItemClass *m_status = nullptr;
};

} // namespace velk
