// Chests and their kin: the looks of the first binding, the trap, the drop of each type.
#include "actors/ChestObject.h"

#include "actors/BarrelShrineObject.h"
#include "actors/ObjectServices.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/assets/ObjectGraphics.h"

namespace {

// Runs the containers: chests, racks, bookcases, urns, cauldrons, a body and a stand, each told
// apart by its type number. The first binding picks the look, may leave a rack empty and arms a
// trap from the parameters. A click goes to operate, which springs the trap, then has dropContents
// place the loot and show the emptied frame. The state field carries the whole course: closed, one
// of two trap states, or used, and it falls back to its earlier value when no loot could be
// placed.
constexpr std::int32_t kArmourRack = 2;
constexpr std::int32_t kBookcase = 6;
constexpr std::int32_t kUrns = 8;
constexpr std::int32_t kBookshelf = 12;
constexpr std::int32_t kCauldron = 17;
constexpr std::int32_t kSmallChest = 18;
constexpr std::int32_t kMediumChest = 19;
constexpr std::int32_t kLargeChest = 20;
constexpr std::int32_t kDecapitatedBody = 24;
constexpr std::int32_t kVileStand = 39;
constexpr std::int32_t kWeaponRackType = 65;
constexpr std::int32_t kChestRogueClass = 1;
// The label kind a hero of the rogue class gets over a trapped object.
constexpr std::int32_t kChestWarningLabel = 5;
// The bookcase's noise: an area event over the monsters around it.
constexpr std::int32_t kBookcaseEventRadius = 25;
constexpr std::int32_t kBookcaseEventType = 4;
constexpr std::int32_t kBookcaseEventValue = 32;
// The quest items of the chests and the stand.
constexpr std::int32_t kChestQuestItemA = 32;
constexpr std::int32_t kChestQuestItemB = 31;
constexpr std::int32_t kVileStandQuestItem = 28;
constexpr std::int32_t kChestRewardVariant = 1;
constexpr std::int32_t kChestRewardCode = 13;

}  // namespace

ChestObject::~ChestObject() {
    switch (type) {
        case kArmourRack:
        case kUrns:
        case kSmallChest:
        case kMediumChest:
        case kLargeChest:
        case kVileStand:
        case kWeaponRackType:
            releaseCell(location);
            break;
        default:
            break;
    }
}

// Urns are not in this list, and bindToLevel leaves out bookcases and bookshelves although they
// are; markCells follows the list as it stands.
bool ChestObject::blocksOwnCell() const {
    switch (type) {
        case kArmourRack:
        case kBookcase:
        case kBookshelf:
        case kCauldron:
        case kSmallChest:
        case kMediumChest:
        case kLargeChest:
        case kVileStand:
        case kWeaponRackType:
            return true;
        default:
            return false;
    }
}

// An emptied container can no longer be picked. The pick width is set by type at the first
// binding.
bool ChestObject::hitTest(std::int32_t x, std::int32_t y) const {
    return state != kUsed && pickTest(x, y, pickWidth, false);
}

void ChestObject::markCells() {
    if (blocksOwnCell()) blockCell(location);
}

// Picks the full look; the emptied one is found later by a fixed step from it, so the two must be
// changed together. Types and parameters without a case keep the frame they have, which is why
// reset clears it first.
void ChestObject::setUpLooks() {
    switch (type) {
        case kBookcase:
            // Taking the book subtracts 2, so the full frames 3 and 2 become the empty frames 1
            // and 0.
            frame = params[0] == 1 ? 3 : 2;
            offsetX = params[0] == 1 ? 4 : -4;
            break;
        case kUrns: {
            const std::int32_t look = crt::rand() % 3;
            // Each look has its broken frame right after it: 8, 4 and 0 become 9, 5 and 1.
            frame = look == 0 ? 8 : (look == 1 ? 4 : 0);
            life = 1.0;
            break;
        }
        case kBookshelf:
            frame = params[0] == 1 ? 3 : 2;
            break;
        case kSmallChest:
        case kMediumChest:
        case kLargeChest:
            // The other orientation stays at frame 0. Opening adds 2, giving frame 5 or frame 2.
            if (params[0] == 0) frame = 3;
            break;
        case kWeaponRackType:
            if (params[0] == 1) frame = 2;
            break;
        default:
            break;
    }
}

// With params[1] at 0 a rack starts empty two times in three, on the same frame dropContents would
// leave. Any other value keeps it full.
void ChestObject::maybeStartEmpty() {
    if (params[1] != 0) return;
    if (crt::rand() % 3 != 0) {
        ++frame;
        state = kUsed;
    }
}

// Closed urns are registered as targets on every binding. The rest runs once, so looks, rolls and
// traps are kept when the level is bound again.
void ChestObject::bindToLevel(Level& bindTo) {
    const bool first = beginBinding(bindTo);
    if (state == kClosed && type == kUrns) {
        // Urns are broken by a blow.
        refFlags = kAttackedFlag;
        registerTarget();
        hittable = true;
    }
    if (!first) return;
    orientation = params[0];
    // Must come before maybeStartEmpty, which steps on from the frame chosen here.
    setUpLooks();
    switch (type) {
        case kArmourRack:
            pickWidth = 32;
            maybeStartEmpty();
            break;
        case kUrns:
            pickWidth = 24;
            break;
        case kCauldron:
            // Rolls a shrine kind into the parameter, which then gives the cauldron its name,
            // message and effect.
            params[1] = crt::rand() % BarrelShrineObject::kShrineKinds;
            break;
        case kDecapitatedBody:
            frame = crt::rand() % 8;
            layer = 0;
            break;
        case kVileStand:
            pickWidth = 48;
            break;
        case kWeaponRackType:
            pickWidth = 56;
            maybeStartEmpty();
            break;
        default:
            break;
    }
    if (blocksOwnCell() && type != kBookcase && type != kBookshelf) blockCell(location);
    // A params[2] of 1 arms a random trap, and any other nonzero value is the id of the object to
    // set off: 57 makes operate work object 57. The check for kUsed keeps a rack that started
    // empty from becoming usable again.
    if (params[2] != 0 && type != kDecapitatedBody && type != kVileStand && state != kUsed)
        state = params[2] == 1 ? kRandomTrap : kLinkedTrap;
    // Special contents cancel the trap just armed, so this has to stay after it.
    if (params[3] > 0 && state != kUsed) state = kClosed;
    bound = true;
}

// Answers false when a checked drop places nothing, and then the frame is still unchanged, so
// operate can put the state back and the object looks full. Urns, cauldrons and chests do not
// check their drops and always count as opened.
bool ChestObject::dropContents() {
    ObjectServices& services = ObjectServices::current();
    const std::int32_t L = levelValue();
    switch (type) {
        case kArmourRack:
        case kWeaponRackType:
            // The rack's own type goes along as the last argument, so that the drop can tell
            // armour racks from weapon racks.
            if (services.drop(ObjectDrop::SingleItem, location, L, type) == 0) return false;
            ++frame;
            return true;
        case kBookcase:
        case kBookshelf:
            if (services.drop(ObjectDrop::SpellBook, location, L, 1) == 0) return false;
            frame -= 2;
            // A bookshelf gives its book quietly; only the bookcase queues the area event, with
            // params[1] passed on in d1.
            if (type == kBookcase) {
                if (World* w = world()) {
                    AreaEvent event;
                    event.x = location.x;
                    event.y = location.y;
                    event.radius = kBookcaseEventRadius;
                    event.type = kBookcaseEventType;
                    event.d0 = kBookcaseEventValue;
                    event.d1 = params[1];
                    event.d2 = 0;
                    w->queueAreaEventFromRecord(event);
                }
            }
            return true;
        case kUrns:
            // Urns ask for the same drop as a plain barrel.
            services.drop(ObjectDrop::Barrel, location, L, 1);
            services.playItemSound(kUrnSound, pixelX, pixelY);
            // As with a barrel, the broken urns leave the target list and free their cell.
            unregisterTarget();
            hittable = false;
            releaseCell(location);
            ++frame;
            return true;
        case kCauldron:
            services.showMessage(BarrelShrineObject::shrineMessage(params[1]),
                                 BarrelShrineObject::kShrineMessageMs);
            services.playMiscSound(kCauldronSound, true, pixelX, pixelY);
            // The same kind chooses the message and the outcome, just as it does for a shrine.
            services.applyOutcome(location, params[1]);
            frame += 2;
            return true;
        case kSmallChest:
        case kMediumChest:
        case kLargeChest:
            // params[3] selects special contents from 1 to 6; zero or less means ordinary loot by
            // chest size.
            switch (params[3]) {
                case 1:
                    services.drop(ObjectDrop::QuestItem, location, kChestQuestItemA, 0);
                    break;
                case 2:
                    services.drop(ObjectDrop::UniqueMonster, location, L, 1);
                    break;
                case 3: {
                    // One or two items are asked for.
                    const std::int32_t count = 1 + crt::rand() % 2;
                    services.drop(ObjectDrop::UniqueMonster, location, L, count);
                    break;
                }
                case 4:
                    // Three separate drops of one to three each, so three to nine in all.
                    for (int i = 0; i < 3; ++i) {
                        const std::int32_t count = 1 + crt::rand() % 3;
                        services.drop(ObjectDrop::UniqueMonster, location, L, count);
                    }
                    break;
                case 5:
                    services.drop(ObjectDrop::RewardItem, location, kChestRewardVariant,
                                  kChestRewardCode);
                    break;
                case 6:
                    services.drop(ObjectDrop::QuestItem, location, kChestQuestItemB, 0);
                    break;
                default:
                    // The size counts up from the small chest: type 18 gives 1, 19 gives 2 and 20
                    // gives 3. A value above 6 drops nothing, yet the chest still opens.
                    if (params[3] < 1)
                        services.drop(ObjectDrop::Chest, location, L, type - kSmallChest + 1);
                    break;
            }
            frame += 2;
            services.playItemSound(kChestSound, pixelX, pixelY);
            return true;
        case kDecapitatedBody:
            // The body has no emptied frame, so only the state shows that it was searched.
            return services.drop(ObjectDrop::ItemOrGold, location, L, 1) != 0;
        case kVileStand:
            if (services.drop(ObjectDrop::QuestItem, location, kVileStandQuestItem, 0) == 0)
                return false;
            ++frame;
            return true;
        default:
            return false;
    }
}

bool ChestObject::operate(MapHero*) {
    if (state == kUsed) return false;
    const std::int32_t before = state;
    // Used while its trap and loot play out, so that nothing opens it a second time meanwhile.
    state = kUsed;
    // The earlier state decides about the trap, since the field itself already reads kUsed. The
    // trap goes off before the loot is placed.
    if (before == kRandomTrap) {
        std::int32_t mode = 0;
        std::int32_t flag = 0;
        activateAtDefault(mode, flag);
    } else if (before == kLinkedTrap) {
        if (World* w = world()) w->operateObjectById(params[2]);
    }
    if (before == kRandomTrap || before == kLinkedTrap)
        ObjectServices::current().playItemSound(kTrapSound, 0, 0);
    if (!dropContents()) {
        // Nothing placed: it can be tried again, trap and all.
        state = before;
        return false;
    }
    return true;
}

// Gives the rogue class a try at the trap and then opens the object whatever came of it, so a
// failed try springs the trap. Other classes go straight to operate.
void ChestObject::disarmAndOperate(MapHero* hero) {
    const Player& player = Player::instance();
    if ((state == kLinkedTrap || state == kRandomTrap) && player.heroClass == kChestRogueClass) {
        // Twice the dexterity less five times the level, in percent: 30 dexterity at level 6 gives
        // 60 - 30 = 30, so rolls 0 to 29 succeed. At 0 or below it never works, and from 100 on it
        // always does.
        const std::int32_t chance =
            2 * player.stats.attributeTotal(CharacterStats::Dexterity) - 5 * levelValue();
        const std::int32_t roll = crt::rand() % 100;
        if (roll < chance) {
            ObjectServices::current().playMiscSound(kDisarmSound, false, pixelX, pixelY);
            // A closed state makes operate skip the trap. Should the drop then fail, operate
            // restores this value, so the trap stays disarmed.
            state = kClosed;
        }
    }
    operate(hero);
}

// The parameters are kept, so a cauldron has the same kind as before, while urns roll a new look.
// Racks are not rolled empty again and stand full.
void ChestObject::reset() {
    state = kClosed;
    frame = 0;
    setUpLooks();
    if (type == kUrns) {
        registerTarget();
        blockCell(location);
        hittable = true;
    }
}

void ChestObject::displayName(std::string& out) const {
    switch (type) {
        case kArmourRack:
            out = "ARMOR RACK";
            break;
        case kBookcase:
            out = "BOOKCASE";
            break;
        case kUrns:
            out = "URNS";
            break;
        case kBookshelf:
            out = "BOOKSHELF";
            break;
        case kCauldron:
            // Needs the kind rolled at the first binding; before that it names whatever the
            // parameter held.
            out = std::string(BarrelShrineObject::shrineName(params[1])) + " CAULDRON";
            break;
        case kSmallChest:
            out = "SMALL CHEST";
            break;
        case kMediumChest:
            out = "MEDIUM CHEST";
            break;
        case kLargeChest:
            out = "LARGE CHEST";
            break;
        case kDecapitatedBody:
            out = "DECAPITATED BODY";
            break;
        case kVileStand:
            out = "VILE STAND";
            break;
        case kWeaponRackType:
            out = "WEAPON RACK";
            break;
        default:
            out.clear();
            break;
    }
}

std::int32_t ChestObject::labelHeight() const {
    const std::int32_t height = DungeonObject::labelHeight();
    // Lowers the label by an eighth: a height of 80 gives 70.
    if (isChest() || type == kDecapitatedBody) return height - height / 8;
    return height;
}

std::int32_t ChestObject::labelOffsetX() const {
    if (type != kBookcase) return 0;
    // Frames 2 and 3 are the full bookcase's two orientations; once the book is taken the frame is
    // 0 or 1 and the label is no longer shifted.
    if (frame == 2) return 16;
    if (frame == 3) return -16;
    return 0;
}

// The warning goes away as soon as the trap is disarmed or the object used, since both change the
// state.
std::int32_t ChestObject::labelKind() const {
    const bool trapped = state == kLinkedTrap || state == kRandomTrap;
    return trapped && Player::instance().heroClass == kChestRogueClass ? kChestWarningLabel : 0;
}
