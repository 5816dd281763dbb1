// Barrels, shrines and sarcophagi: the first binding's looks, the one use and its animation.
#include "actors/BarrelShrineObject.h"

#include "actors/ObjectServices.h"
#include "combat/DamageRolls.h"
#include "common/Log.h"
#include "common/Random.h"
#include "world/HitRecord.h"
#include "world/Level.h"
#include "world/LevelEvents.h"
#include "world/MapEffects.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/assets/ObjectGraphics.h"

namespace {

// Runs objects that can be used once: breaking barrels, opening sarcophagi and shrines that speak
// and bless. The first binding rolls a shrine's kind, blocks the cells and sets the frame range;
// operate then marks the object used, deals out its effect and starts the animation, which update
// plays to its last frame. The state field ties these together: at 0 the object can be picked and
// used, at 1 it cannot. The params array is shared by all the types but read differently by each,
// so check the type before changing an index.
struct ShrineKindRow {
    const char* name;
    const char* message;
};

// A shrine's kind is the index into this table, and the same number goes to applyOutcome, so the
// order of the rows must not change. Cauldrons use these names and messages too.
const ShrineKindRow kShrineKindRows[BarrelShrineObject::kShrineKinds] = {
    {"ABANDONED", "THE HANDS OF MEN MAY BE GUIDED BY FATE."},
    {"CREEPY", "STRENGTH IS BOLSTERED BY HEAVENLY FAITH."},
    {"CRYPTIC", "ARCANE POWER BRINGS DESTRUCTION."},
    {"DIVINE", "DRINK AND BE REFRESHED."},
    {"EERIE", "KNOWLEDGE AND WISDOM AT THE COST OF SELF."},
    {"ELDRITCH", "CRIMSON AND AZURE BECOMES AS THE SUN."},
    {"GLIMMERING", "MYSTERIES ARE REVEALED IN THE LIGHT OF REASON."},
    {"HOLY", "WHEREVER YOU GO, THERE YOU ARE."},
    {"MAGICAL", "WHILE THE SPIRIT IS VIDAZIRAT THE BODY THRIVES."},
    {"MYSTIC", "THERE'S NO PLACE LIKE HOME."},
    {"QUIET", "THE ESSENCE OF LIFE FLOWS FROM WITHIN."},
    {"RELIGIOUS", "TIME CANNOT DIMINISH THE POWER OF STEEL."},
    {"SECLUDED", "THE WAY IS CLEARED WHEN VIEWED FROM ABOVE."},
    {"SPIRITUAL", "RICHES ABOUND WHEN LEAST EXPECTED."},
    {"SPOOKY", "WHERE AVARICE FAILS PATIENCE GAINS REWARD."},
    {"STONE", "THE POWERS OF MANA REFOCUSED RENEWS."},
    {"THAUMATURGIC", "WHAT ONCE WAS OPENED NOW IS CLOSED."},
    {"PROTECTION", "YOUR SKIN HARDENS."},
    {"MASTERY", "YOU FEEL READY FOR BATTLE."},
    {"MEDITATING", "YOUR SPIRITUAL FORCE RECOVERS QUICKLY"},
    {"LIGHT", "THE WEIGHT OF THE WORLD SEEMS LIGHTER"},
    {"MAGIC PROTECTION", "YOU NO LONGER FEAR ARCANE"},
    {"FIRE PROTECTION", "YOU NO LONGER FEAR FIRE"},
    {"LIGHTNING PROTECTION", "YOU NO LONGER FEAR LIGHTNING"},
    {"EXPERIENCE", "YOUR EXPERIENCE TEACHES YOU WELL"},
    {"LORE", "YOU FEEL MORE SKILLFUL"},
};

// These numbers must agree with isBarrel and isSarcophagus in the header; operate treats whatever
// is not listed here as a shrine.
constexpr std::int32_t kBarrel = 4;
constexpr std::int32_t kExplodingBarrel = 5;
constexpr std::int32_t kSarcophagus = 50;
constexpr std::int32_t kFixedSarcophagus = 79;
// Shrine kinds that animate over the whole sheet from frame 11.
constexpr std::int32_t kHolyShrine = 7;
constexpr std::int32_t kMysticShrine = 9;
constexpr std::int32_t kWholeSheetFirstFrame = 11;
// The barrel's blast: an animated effect of graphic kind 2, a fire area hit that always lands.
constexpr std::int32_t kBarrelBlastGraphic = 2;
constexpr std::int32_t kBarrelBlastAttackType = 8;
constexpr std::uint32_t kBarrelBlastFlags = 0x2002;
constexpr std::int32_t kBarrelBlastToHit = 1024;
// A spawned monster's search: free for movement within 128 cells.
constexpr std::int32_t kMonsterSearchCells = 128;
constexpr std::uint32_t kMonsterSearchMask = 1;

}  // namespace

// A kind outside the table gives an empty text and not null, so callers can build a std::string
// from it directly.
const char* BarrelShrineObject::shrineName(std::int32_t kind) {
    return kind >= 0 && kind < kShrineKinds ? kShrineKindRows[kind].name : "";
}

const char* BarrelShrineObject::shrineMessage(std::int32_t kind) {
    return kind >= 0 && kind < kShrineKinds ? kShrineKindRows[kind].message : "";
}

// A sarcophagus covers two cells, its own and the one at x - 1. A used barrel is left out because
// operate already gave its cell back, and something else may stand there by now.
BarrelShrineObject::~BarrelShrineObject() {
    if (isSarcophagus()) releaseCell({static_cast<std::uint16_t>(location.x - 1), location.y});
    if (isSarcophagus() || isShrine() || (isBarrel() && state == 0)) releaseCell(location);
}

bool BarrelShrineObject::hitTest(std::int32_t x, std::int32_t y) const {
    return state == 0 && pickTest(x, y, 0, true);
}

// A broken barrel blocks nothing, so marking the cells again does not close the cell it freed.
void BarrelShrineObject::blockOwnCells() {
    if (isSarcophagus()) blockCell({static_cast<std::uint16_t>(location.x - 1), location.y});
    if (isSarcophagus() || (isBarrel() && state == 0)) blockCell(location);
    if (isShrine() && grid) grid->markCellOccupied(location.x, location.y);
}

void BarrelShrineObject::markCells() {
    blockOwnCells();
}

// Sets the half-open range firstFrame to endFrame. Most shrines use only the first half of the
// sheet: with 22 frames they run from 0 to 10. The holy and mystic kinds run from frame 11 to the
// end of the sheet. The shrine's kind must be rolled before this is called.
void BarrelShrineObject::setUpFrames() {
    firstFrame = 0;
    endFrame = frameCount();
    if (isShrine() && shrineKind() != kHolyShrine && shrineKind() != kMysticShrine) {
        endFrame = frameCount() / 2;
    } else if (isShrine()) {
        firstFrame = kWholeSheetFirstFrame;
    }
    frame = firstFrame;
    frameTimeMs = 0;
    hittable = true;
    // A sarcophagus of a fixed layout may lie open from the start.
    if (type == kFixedSarcophagus && params[1] == 0 && params[2] != 0) {
        // Only with no monster set in params[1]; params[2] is then the frame shown, and state 1
        // means it cannot be opened again.
        state = 1;
        frame = params[2];
    }
}

// The part before the first-binding check runs every time, because unbind takes an unbroken barrel
// off the target list. The rest runs once, so a shrine keeps its kind and a used object its state
// when the level is bound again.
void BarrelShrineObject::bindToLevel(Level& bindTo) {
    const bool first = beginBinding(bindTo);
    if (state == 0 && isBarrel()) {
        // Barrels are attacked, not operated.
        refFlags = kAttackedFlag;
        registerTarget();
        hittable = true;
    }
    if (!first) return;
    if (isBarrel()) {
        elapsed = 0;
        life = levelValue() + 1;
    } else if (isShrine()) {
        // Overwrites the parameter with a kind from 0 to 25. This has to come before displayName
        // and setUpFrames, which both read it.
        params[1] = crt::rand() % kShrineKinds;
        offsetY = 16;
        // The run log names each shrine's kind where it stands.
        std::string name;
        displayName(name);
        Log::writeLine("OBJECTS: The " + name + " stands at " + cellText() + ".");
    }
    blockOwnCells();
    setUpFrames();
    bound = true;
}

// Only barrels come here; for a fixed sarcophagus params[2] is part of the monster's description
// instead. Zero or less means no event.
void BarrelShrineObject::fireLinkedEvents() {
    LevelEventManager* events = level ? level->events() : nullptr;
    if (!events) return;
    if (params[2] > 0) events->fire(params[2]);
    if (params[3] > 0) events->fire(params[3]);
}

// Without a world, a level or a free cell nothing appears, and the object still counts as used.
void BarrelShrineObject::spawnMonsterNear(bool ofOwnType) {
    World* w = world();
    if (!w || !level) return;
    TilePoint free;
    if (!level->findFreeCellNear(location, kMonsterSearchCells, kMonsterSearchMask, false, free))
        return;
    if (ofOwnType) {
        // The parameters describe the monster here: params[1] and params[2] lead the call and
        // params[0] is its fifth argument.
        w->spawnMonster(params[1], params[2], 0, 0, params[0], free);
    } else {
        w->spawnRandomMonster(free);
    }
}

bool BarrelShrineObject::operate(MapHero*) {
    if (state != 0) return false;
    // Used before anything it sets off can reach it again (a blast hitting its own barrel).
    state = 1;
    ObjectServices& services = ObjectServices::current();
    const std::int32_t L = levelValue();
    switch (type) {
        case kBarrel:
        case kExplodingBarrel:
            services.playItemSound(type == kBarrel ? kBarrelSound : kBarrelFireSound, pixelX,
                                   pixelY);
            // The cell and the target entry go before the events, blast, monster or loot, so that
            // these already find the barrel gone.
            releaseCell(location);
            unregisterTarget();
            hittable = false;
            fireLinkedEvents();
            if (type == kExplodingBarrel) {
                HitRecord blast;
                blast.attacker = this;
                // ownRef is needed here, since entityRef answers noRef once state is 1.
                const EntityRef ref = ownRef();
                blast.attackerKind = ref.kind;
                blast.attackerId = ref.id;
                blast.attackerFlag = ref.flags;
                blast.attackType = kBarrelBlastAttackType;
                blast.damageKind = kBarrelBlastFlags;
                blast.callback = damage::fixedDamage;
                // The damage is rolled once, when the barrel breaks, from 4L to 8L: at level 3 it
                // is 12 plus 0 to 12, so 12 to 24.
                const std::int32_t extra = crt::rand() % (4 * L + 1);
                blast.damageArg0 = 4 * L + extra;
                blast.toHit = kBarrelBlastToHit;
                blast.attackerLevel = L;
                if (World* w = world())
                    w->add(World::kPending,
                           new AnimatedEffect(kBarrelBlastGraphic, location, *level, blast));
            } else if (params[1] != 0) {
                // A nonzero params[1] puts a random monster in the place of the loot; an exploding
                // barrel gives neither.
                spawnMonsterNear(false);
            } else {
                services.drop(ObjectDrop::Barrel, location, L, 1);
            }
            // Written after the drop, so that the lines of what it dropped come first.
            Log::writeLine("OBJECTS: The barrel at " + cellText() + " breaks.");
            break;
        case kSarcophagus:
        case kFixedSarcophagus:
            services.playItemSound(kSarcophagusSound, pixelX, pixelY);
            if (params[1] != 0) {
                // Type 79 names its own monster, while type 50 takes a random one.
                spawnMonsterNear(type == kFixedSarcophagus);
            } else {
                services.drop(ObjectDrop::Sarcophagus, location, L, 1);
            }
            break;
        default: {  // shrines
            std::string name;
            displayName(name);
            Log::writeLine("OBJECTS: The " + name + " at " + cellText() + " is used.");
            services.showMessage(shrineMessage(shrineKind()), kShrineMessageMs);
            // The kind alone selects the blessing, so the message shown above and the outcome
            // always belong together.
            services.applyOutcome(location, shrineKind());
            services.playItemSound(shrineKind() == 0 ? kMagicSound : kMagic1Sound, pixelX, pixelY);
            break;
        }
    }
    // A frame time above zero is what lets update run; until now it was 0 and the object stood
    // still.
    frameTimeMs = frameTime();
    return true;
}

std::string BarrelShrineObject::cellText() const {
    return std::to_string(location.x) + "," + std::to_string(location.y);
}

// Time left over is carried to the next call: with 50 ms a frame, 30 ms stored and 80 ms passed,
// two frames go by and 10 ms stay.
void BarrelShrineObject::update(std::int32_t ms) {
    if (frameTimeMs <= 0) return;
    elapsed += ms;
    while (elapsed >= frameTimeMs) {
        ++frame;
        elapsed -= frameTimeMs;
        if (frame >= endFrame) {
            // endFrame is one past the range, so the animation rests on the frame before it. The
            // zero frame time stops later updates, and the break is needed because the loop would
            // never end with a step of 0.
            frame = endFrame - 1;
            frameTimeMs = 0;
            break;
        }
    }
}

void BarrelShrineObject::reset() {
    state = 0;
    elapsed = 0;
    // Every barrel stands again, whether or not its breaking had shown yet.
    if (isBarrel()) {
        registerTarget();
        blockCell(location);
    }
    life = levelValue() + 1;
    // Must follow state = 0, as a fixed sarcophagus may set itself open again here. A shrine keeps
    // the kind it rolled at its first binding.
    setUpFrames();
}

// Undoes the registration bindToLevel makes on each binding; a broken barrel was already taken off
// in operate.
void BarrelShrineObject::unbind() {
    if (isBarrel() && state == 0) unregisterTarget();
}

void BarrelShrineObject::displayName(std::string& out) const {
    if (isBarrel()) {
        out = "BARREL";
    } else if (isShrine()) {
        out = std::string(shrineName(shrineKind())) + " SHRINE";
    } else {
        out = "SARCOPHAGUS";
    }
}

std::int32_t BarrelShrineObject::labelHeight() const {
    if (!isSarcophagus()) return DungeonObject::labelHeight();
    // A sarcophagus carries its label at the full height of its frame, or at 0 before the graphics
    // are there.
    return graphics ? graphics->frameHeight() : 0;
}
