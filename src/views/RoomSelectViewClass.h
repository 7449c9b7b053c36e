#pragma once

#include "views/WizardView.h"

namespace velk {

/// Room mode's one-page wizard: it enters a room, and puts the inspection hub in its own place.
class RoomSelectViewClass : public velk::WizardView
{
    Q_OBJECT
    QML_ELEMENT

private:
    void build() override;
    void doFinishWizard() override;

    LocationSelectTaskItemClass *m_location = nullptr;
};

} // namespace velk
