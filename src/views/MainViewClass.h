#pragma once

#include "views/TileMenuView.h"

namespace velk {

/// The main menu: a tile for each area that the user's rights open, and the logout.
class MainViewClass : public velk::TileMenuView
{
    Q_OBJECT
    QML_ELEMENT

public:
    QVariantList viewMenuItems() const override { return rootMenuItems(); }

private:
    void onViewActivate() override;
    void askToBreak(const TileData &data);
    void askToLogOut();
};

} // namespace velk
