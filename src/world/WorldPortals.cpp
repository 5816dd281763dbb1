// The world's portal openings: a town portal from its transition entry, the quest levels'
// portals at their transitions, and the quest tiles that open them.
#include "world/Level.h"
#include "world/Portal.h"
#include "world/TileGrid.h"
#include "world/TownPortalManager.h"
#include "world/World.h"
#include "world/WorldServices.h"

void World::createTownPortal(std::int32_t portalId, const LevelTransition& entry) {
    deletePortal(portalId);
    auto* portal = new TownPortal(TilePoint{entry.x, entry.y}, entry, portalId);
    portal->bindToLevel(level_);
    portals_[portalId] = portal;
}

bool World::openPortal(std::int32_t portalId) {
    static constexpr std::int32_t kTransitionOfPortal[6] = {23, 24, 26, 27, 29, 30};
    if (portalId < -6 || portalId > -1) return false;
    TownPortalManager::instance();
    const LevelTransition t = services_->findTransition(kTransitionOfPortal[-portalId - 1]);
    return openLevelPortal(portalId, level_, TilePoint{t.x, t.y});
}

bool World::openPortalOnQuestTile(TilePoint cell) {
    const TileCell* c = grid_.cellAt(cell);
    if (!c) return false;
    const std::int32_t tile = c->tile;
    std::int32_t portalId = 0;
    if (level_.number == 2 && tile >= 166 && tile <= 174) portalId = -3;
    if (level_.number == 15 && tile >= 84 && tile <= 87) portalId = -5;
    if (portalId == 0) return false;
    openPortal(portalId);
    return true;
}
