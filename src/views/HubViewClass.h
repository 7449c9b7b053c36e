#pragma once

#include "views/TileMenuView.h"
#include "views/WorkArea.h"

namespace velk {

/// The hub of rapid response, engineering or complaints.
class HubViewClass : public velk::TileMenuView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velk::Area::Id area MEMBER m_area REQUIRED)

private:
    void onViewActivate() override;

    Area::Id m_area = {};
};

} // namespace velk
