// Fountains and pools: their cells, their endless loop and a drink of each kind.
#include "actors/FountainObject.h"

#include "actors/BarrelShrineObject.h"
#include "actors/ObjectServices.h"
#include "common/Random.h"
#include "world/TileGrid.h"

namespace {

// Serves several fountain types with one class, switching on type for cells, use, name and label
// height. state is the shared gate: 0 can be picked and operated, 1 neither. bindToLevel sets up
// the loop and blocks the cells once, operate spends the single-use types by setting state to 1,
// and reset reopens them. update only turns the animation, whatever the state.
constexpr std::int32_t kBloodFountain = 9;
constexpr std::int32_t kGoatShrine = 32;
constexpr std::int32_t kMurkyPool = 41;
constexpr std::int32_t kDryFountain = 44;
constexpr std::int32_t kPurifyingSpring = 46;
constexpr std::int32_t kFountainOfTears = 57;

TilePoint fountainCellOffset(TilePoint c, int dx, int dy) {
    return {static_cast<std::uint16_t>(c.x + dx), static_cast<std::uint16_t>(c.y + dy)};
}

}  // namespace

FountainObject::~FountainObject() {
    // Without this the cells would stay blocked on the grid after the object is gone.
    releaseOwnCells();
}

bool FountainObject::hitTest(std::int32_t x, std::int32_t y) const {
    // With pick width 0 there is no wide band, so only the picture's opaque pixels answer.
    return state == 0 && pickTest(x, y, 0, false);
}

void FountainObject::blockOwnCells() {
    // The cell sets here and in releaseOwnCells must match, or cells stay blocked or foreign ones
    // are freed. The pool covers a square of 2 by 2 cells with location as its highest corner: at
    // (10, 10) it also takes (9, 10), (10, 9) and (9, 9).
    switch (type) {
        case kMurkyPool:
            blockCell(fountainCellOffset(location, -1, 0));
            blockCell(fountainCellOffset(location, 0, -1));
            blockCell(fountainCellOffset(location, -1, -1));
            blockCell(location);
            break;
        case kPurifyingSpring:
            blockCell(fountainCellOffset(location, -1, 0));
            blockCell(location);
            break;
        case kDryFountain:
            break;
        default:
            blockCell(location);
            break;
    }
}

void FountainObject::releaseOwnCells() {
    switch (type) {
        case kMurkyPool:
            releaseCell(fountainCellOffset(location, -1, 0));
            releaseCell(fountainCellOffset(location, 0, -1));
            releaseCell(fountainCellOffset(location, -1, -1));
            releaseCell(location);
            break;
        case kPurifyingSpring:
            releaseCell(fountainCellOffset(location, -1, 0));
            releaseCell(location);
            break;
        case kDryFountain:
            break;
        default:
            releaseCell(location);
            break;
    }
}

void FountainObject::bindToLevel(Level& bindTo) {
    // Later bindings stop here, so the kind is not drawn again and a spent fountain stays spent.
    if (!beginBinding(bindTo)) return;
    if (type == kGoatShrine || type == kBloodFountain)
        params[1] = crt::rand() % BarrelShrineObject::kShrineKinds;
    // This type loops over the first half of its frames only: 30 frames give a loop of 15.
    loopFrames = type == kFountainOfTears ? frameCount() / 2 : frameCount();
    loopDuration = loopFrames * frameTime();
    frame = 0;
    elapsed = 0;
    nextFrameAt = frameTime();
    // The blood fountain and the spring are drunk from while the button is held.
    if (type == kBloodFountain || type == kPurifyingSpring) refFlags = kRepeatedFlag;
    if (type == kDryFountain) {
        // State 1 from the start keeps this type from being picked or operated; reset leaves it
        // so.
        state = 1;
        offsetX = -12;
        offsetY = 16;
    }
    if (type == kPurifyingSpring) offsetY += 8;
    blockOwnCells();
    bound = true;
}

bool FountainObject::operate(MapHero*) {
    // The hero is not used, so a null one from a level event or trigger works as well.
    if (state != 0) return false;
    ObjectServices& services = ObjectServices::current();
    switch (type) {
        // These two leave state at 0, so they can be drunk from again and again.
        case kBloodFountain:
        case kPurifyingSpring:
            services.playMiscSound(kFountainSound, true, pixelX, pixelY);
            services.drinkFromFountain(type);
            return true;
        case kGoatShrine:
            // Spent before the outcome is applied, so a second call returns false until reset.
            state = 1;
            services.showMessage(BarrelShrineObject::shrineMessage(shrineKind()),
                                 BarrelShrineObject::kShrineMessageMs);
            services.playMiscSound(kGoatShrineSound, true, pixelX, pixelY);
            services.applyOutcome(location, shrineKind());
            return true;
        case kMurkyPool:
            state = 1;
            services.drinkFromFountain(type);
            return true;
        case kFountainOfTears:
            state = 1;
            services.drinkFromFountain(type);
            services.playMiscSound(kFountainSound, true, pixelX, pixelY);
            return true;
        default:
            return false;
    }
}

void FountainObject::update(std::int32_t ms) {
    const std::int32_t step = frameTime();
    // A loop duration of 0 would keep the first while below from ever ending.
    if (step <= 0 || loopDuration <= 0) return;
    elapsed += ms;
    // The time left over carries into the next loop: with 15 frames of 50 ms, 760 ms becomes 10 ms
    // at frame 0.
    while (elapsed >= loopDuration) {
        elapsed -= loopDuration;
        frame = 0;
        nextFrameAt = step;
    }
    // Catches up on long updates: 120 ms at 50 ms a frame gives frame 2, with the next due at 150.
    // As elapsed is below the loop duration here, frame stays below loopFrames.
    while (elapsed >= nextFrameAt) {
        ++frame;
        nextFrameAt += step;
    }
}

void FountainObject::reset() {
    if (type != kDryFountain) state = 0;
}

void FountainObject::displayName(std::string& out) const {
    switch (type) {
        case kBloodFountain:
            out = "BLOOD FOUNTAIN";
            break;
        case kGoatShrine:
            out = std::string(BarrelShrineObject::shrineName(shrineKind())) + " GOAT SHRINE";
            break;
        case kMurkyPool:
            out = "MURKY POOL";
            break;
        case kPurifyingSpring:
            out = "PURIFYING SPRING";
            break;
        case kFountainOfTears:
            out = "FOUNTAIN OF TEARS";
            break;
        default:
            out.clear();
            break;
    }
}

std::int32_t FountainObject::labelHeight() const {
    // Fixed heights replace the one derived from the frame picture, which the remaining types
    // still use.
    switch (type) {
        case kBloodFountain:
            return 96;
        case kGoatShrine:
            return 75;
        case kMurkyPool:
        case kFountainOfTears:
            return 80;
        case kPurifyingSpring:
            return 76;
        default:
            return DungeonObject::labelHeight();
    }
}
