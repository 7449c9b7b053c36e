/*
 * Shows the tiles that the user's rights allow and, on a tap, runs the tile's own action or else
 * opens its screen through the login check.
 */
#include "views/TileMenuView.h"

#include "util/Helper.h"

namespace velk {

TileMenuView::TileMenuView()
    : m_tiles{{"iconRole", &Tile::icon},
              {"label", [](const Tile &tile) { return strings().getText(tile.labelKey); }}}
{
    connect(&m_tiles, &SelectionList::picked, this, [this] {
        // A copy, so that the tile stays valid even if its action replaces the rows.
        const Tile tile = *m_tiles.selectedItem();
        if (tile.onTap)
            tile.onTap(tile.data);
        else
            checkLoggedInAndOpenView(tile.data);
    });
}

void TileMenuView::setTiles(QList<Tile> tiles)
{
    tiles.removeIf([this](const Tile &tile) {
        // A tile that names no rights is kept for everybody.
        return !Helper::isEmptyNull(tile.data.requiredRights) && !app.hasRight(tile.data.requiredRights);
    });
    m_tiles.setRows(std::move(tiles));
}

void TileMenuView::checkLoggedInAndOpenView(const TileData &data)
{
    if (!app.loggedIn)
        navigator().setFirstView(AvailableClasses::loginView);
    else if (const auto layout = AvailableClasses::find(data.className))
        navigator().pushView(*layout, data);
}

} // namespace velk
