#pragma once

#include "components/RowList.h"
#include "views/LocalisableView.h"
#include "views/ViewData.h"

namespace velk {

/// A screen of tiles: the main menu, or the hub of a work area.
class TileMenuView : public velk::LocalisableView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(velk::SelectionList *tiles READ tiles CONSTANT)

public:
    TileMenuView();

    SelectionList *tiles() { return &m_tiles; }

protected:
    struct Tile {
        QString icon;
        QString labelKey;
        TileData data;
        std::function<void(const TileData &)> onTap = {}; ///< By default the tile opens its screen.
    };

    /// Shows those of `tiles` for which the user has the right.
    void setTiles(QList<Tile> tiles);

    /// The login gate: opens the tile's screen, or the login screen if the login has ended meanwhile.
    void checkLoggedInAndOpenView(const TileData &data);

private:
    RowList<Tile> m_tiles;
};

} // namespace velk
