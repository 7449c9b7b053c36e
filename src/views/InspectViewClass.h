#pragma once

#include "views/TileMenuView.h"

namespace velk {

/// The hub of the inspection area.
class InspectViewClass : public velk::TileMenuView
{
    Q_OBJECT
    QML_ELEMENT

private:
    void onViewActivate() override;
    void exitRoom();
};

} // namespace velk
