// The golem's summoning.
#include "combat/GolemSpell.h"

#include "combat/Caster.h"
#include "combat/CastingHero.h"
#include "combat/MissileSounds.h"
#include "hero/Player.h"
#include "world/Level.h"
#include "world/World.h"

namespace {

// The cells the golem may rise on: free of other creatures, seen, within this reach.
constexpr std::uint32_t kGolemCellMask = 0x20;
constexpr std::int32_t kGolemCellReach = 128;
// The hero's notice that ends his golem.
constexpr std::int32_t kGolemNoticeKind = 5;
constexpr std::int32_t kGolemNoticeValue = 2;
constexpr std::int32_t kGolemSound = 40;

}  // namespace

bool castGolem(const SpellCast& cast) {
    if (!cast.level.isCellInSight(cast.target)) return false;
    TilePoint cell;
    if (!cast.level.findFreeCellNear(cast.target, kGolemCellReach, kGolemCellMask, true, cell)) {
        return false;
    }
    Player::instance().notifyObservers(kGolemNoticeKind, kGolemNoticeValue);
    World* world = cast.level.world();
    if (!world || !world->spawnSummon(cast.hero.hitTarget(), cell)) return false;
    cast.caster.spendMana(cast.cost);
    MissileSounds::current().playMisc(kGolemSound, 1.0f, true, 0, 0);
    return true;
}
