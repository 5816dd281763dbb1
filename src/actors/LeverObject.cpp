// Levers and their kin: the level event by the lever's frame, the skeleton's fall.
#include "actors/LeverObject.h"

#include "actors/ObjectServices.h"
#include "world/Level.h"
#include "world/LevelEvents.h"

namespace {

constexpr std::int32_t kPedestal = 45;
constexpr std::int32_t kGrimPedestalLevel = 29;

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
    // The pedestals take a quest item the quest log does not name yet: they stay unused.
    if (type == kPedestal) return false;
    // The event is the parameter of the lever's position; a frame past the parameters has none.
    const std::int32_t event = frame >= 0 && frame < 4 ? params[frame] : 0;
    if (event > 0 && level && level->events()) level->events()->fire(event);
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
