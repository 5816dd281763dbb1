// Levers and their kin: the level event by the lever's frame, the skeleton's fall.
#include "actors/LeverObject.h"

#include "actors/ObjectServices.h"
#include "hero/Player.h"
#include "world/Level.h"
#include "world/LevelEvents.h"

namespace {

constexpr std::int32_t kPedestal = 45;
constexpr std::int32_t kBloodPedestalLevel = 5;
constexpr std::int32_t kGrimPedestalLevel = 29;
// The quests whose item each pedestal takes: the stones of blood, the temple's keystone.
constexpr std::int32_t kBloodstoneQuest = 8;
constexpr std::int32_t kKeystoneQuest = 26;
// The blood pedestal holds this many stones; the last one finishes it.
constexpr std::int32_t kStonesHeld = 3;
// Misc sounds "bldboil.wav" for a stone laid, "blodstar.wav" for the pedestal's last step.
constexpr std::int32_t kStoneLaidSound = 5;
constexpr std::int32_t kPedestalDoneSound = 6;

// Takes the item the quest names out of the hero's pack and destroys it; false when he does not
// carry it.
bool takeQuestItem(std::int32_t quest) {
    Player& hero = Player::instance();
    return hero.inventory.takeItemById(hero.quests.extra(quest)) != nullptr;
}

}  // namespace

LeverObject::~LeverObject() {
    releaseCell(location);
}

bool LeverObject::hitTest(std::int32_t x, std::int32_t y) const {
    return state == 0 && pickTest(x, y, 32, true);
}

void LeverObject::bindToLevel(Level& bindTo) {
    const bool first = beginBinding(bindTo);
    if (state == 0 && isCrucifiedSkeleton()) {
        // Attacked and broken like a barrel.
        refFlags = kAttackedFlag;
        registerTarget();
        hittable = true;
    }
    if (!first) return;
    blockCell(location);
    life = isCrucifiedSkeleton() ? levelValue() + 1 : 0;
    reusable = params[0] > 0 && params[1] > 0;
    bound = true;
}

bool LeverObject::operate(MapHero*) {
    if (state != 0) return false;
    if (type == kPedestal) return operatePedestal();
    // The event is the parameter of the lever's position; a frame past the parameters has none.
    const std::int32_t event = frame >= 0 && frame < 4 ? params[frame] : 0;
    if (event > 0) fireEvent(event);
    frame = frame == 0 ? 1 : frame - 1;
    if (!reusable) state = 1;
    ObjectServices::current().playItemSound(kLeverSound, pixelX, pixelY);
    if (isCrucifiedSkeleton()) {
        frame = 0;
        elapsed = 0;
        nextFrameAt = frameTime();
        animDuration = frameCount() * frameTime();
        unregisterTarget();
        hittable = false;
    }
    return true;
}

bool LeverObject::operatePedestal() {
    const std::int32_t number = level ? level->number : -1;
    if (number == kBloodPedestalLevel) {
        if (!takeQuestItem(kBloodstoneQuest)) return false;
        ++frame;
        // Each stone laid fires the event of its own place: p1 for the first, p3 for the third.
        if (frame >= 1 && frame <= kStonesHeld) fireEvent(params[frame - 1]);
        if (frame != kStonesHeld) {
            playPedestalSound(kStoneLaidSound);
            return true;
        }
        playPedestalSound(kPedestalDoneSound);
        state = 1;
        Player::instance().quests.advance(kBloodstoneQuest);
        return true;
    }
    if (number == kGrimPedestalLevel) {
        if (!takeQuestItem(kKeystoneQuest)) return false;
        fireEvent(params[0]);
        frame = 3;
        playPedestalSound(kPedestalDoneSound);
        state = 1;
        return true;
    }
    return false;
}

void LeverObject::fireEvent(std::int32_t event) {
    if (level && level->events()) level->events()->fire(event);
}

void LeverObject::playPedestalSound(std::int32_t misc) {
    ObjectServices::current().playMiscSound(misc, true, pixelX, pixelY);
}

void LeverObject::update(std::int32_t ms) {
    if (nextFrameAt <= 0) return;
    elapsed += ms;
    if (elapsed >= animDuration) {
        --frame;
        nextFrameAt = 0;
    } else if (elapsed >= nextFrameAt) {
        nextFrameAt = frameTime() * (frame + 2);
        ++frame;
    }
}

void LeverObject::unbind() {
    if (state == 0 && isCrucifiedSkeleton()) unregisterTarget();
}

void LeverObject::displayName(std::string& out) const {
    out.clear();
    if (state != 0) return;
    switch (type) {
        case 21:
        case 22:
        case 23:
            out = "CRUCIFIED SKELETON";
            break;
        case 37:
        case 54:
        case 55:
            out = "LEVER";
            break;
        case kPedestal:
            out = level && level->number == kGrimPedestalLevel ? "GRIM PEDESTAL" : "BLOOD PEDESTAL";
            break;
        case 56:
            out = "SKULL LEVER";
            break;
        default:
            break;
    }
}
