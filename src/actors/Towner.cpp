// The town-person base class: placement, the route walk, the slide, the frames and the pick.
#include "actors/Towner.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "common/EntityId.h"
#include "common/Geometry.h"
#include "common/Log.h"
#include "common/Random.h"
#include "gfx/AcelData.h"
#include "world/CellPosition.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/assets/ResourceManager.h"
#include "world/assets/TownerGraphics.h"
#include "world/assets/TownerGraphicsTable.h"

namespace {

// How far the hero may stand for the person to turn to it, and how far a path may reach.
constexpr std::int32_t kHeroSearchRings = 4;
constexpr std::int32_t kPathRange = 80;
// A slanted step is half as long on the screen and slower by this factor.
constexpr float kSlantFactor = 0.714f;

TilePoint cellOf(const PlayerCommand& command) {
    return {static_cast<std::uint16_t>(command.cellX), static_cast<std::uint16_t>(command.cellY)};
}

}  // namespace

// All three cells start equal, so walk sees no journey to make. The map is not touched until
// placeOnLevel supplies a grid.
Towner::Towner(TilePoint cell, std::int32_t townerType)
    : location(cell),
      nextCell(cell),
      destination(cell),
      type(townerType),
      entityId(EntityId::instance().takeId()),
      flags(kPlaced) {}

// A person never placed holds no cell and must not clear one. The grid has to be alive still when
// a placed person is destroyed.
Towner::~Towner() {
    if (grid && (flags & kPlacedOnce)) {
        grid->clearCellFlags(location.x, location.y, kCreatureFlag);
        grid->clearCellOccupied(location.x, location.y);
    }
}

std::int32_t Towner::standingFrames() const {
    return townergfx::townerRow(type).framesPerDirection[0];
}

std::int32_t Towner::walkingFrames() const {
    return townergfx::townerRow(type).framesPerDirection[1];
}

std::int32_t Towner::frameTimeOf(std::int32_t m) const {
    return townergfx::townerRow(type).frameTime[m == kWalking ? 1 : 0];
}

bool Towner::hasDirectionRows() const {
    return townergfx::typeFlag(type);
}

std::int32_t Towner::placeOnLevel(Level& lvl) {
    level = &lvl;
    grid = &lvl.grid();
    // A level built from its map owns its world; a world made beside a bare grid is the
    // current one.
    world = lvl.world() ? lvl.world() : CurrentWorld::instance().world;
    loadGraphics();
    slideSpeed = kSlideSpeed;
    slideProgress = 0.0f;
    slideOffset = 0;
    // A later placement keeps the mode, frame and position and takes no cell here; only the
    // bindings, graphics and slide values above are renewed.
    if (flags & kPlacedOnce) {
        afterPlacement();
        return 1;
    }
    mode = kStanding;
    startFrame = 0;
    frameCount = std::max(1, standingFrames());
    snapToCell();
    flags |= kPlaced | kPlacedOnce;
    // The two flags are tested separately, so a cell that already has one can still receive the
    // other.
    if (grid->isCellFree(location.x, location.y, kCreatureFlag))
        grid->tryOccupyCell(location.x, location.y, kCreatureFlag);
    if (grid->isCellFree(location.x, location.y, kStandFlag))
        grid->tryOccupyCell(location.x, location.y, kStandFlag);
    grid->markCellOccupied(location.x, location.y);
    setMode(kStanding);
    // Must follow setMode, which resets the frame. The clock is set to match, since
    // Towner::animate counts from the start of the loop: frame 3 at 100 ms starts at 300 and
    // changes once past 400.
    frame = crt::rand() % frameCount;
    frameMs = frameTimeOf(kStanding);
    frameTime = frame * frameMs;
    afterPlacement();
    std::string name;
    displayName(name);
    if (!name.empty() && Log::isOpen()) {
        Log::writeLine("TOWNER: " + name + " stands at " + std::to_string(location.x) + "," +
                       std::to_string(location.y) + ".");
    }
    return 1;
}

// Loads only when the manager does not have the type yet. After a failed load graphics can be
// null, which the drawing and picking methods below allow for.
void Towner::loadGraphics() {
    ResourceManager* resources = ResourceManager::existing();
    if (!resources || !townergfx::validType(type)) return;
    if (!resources->getTownerGraphics(type)) {
        // A person whose pictures cannot be read stays on its cell undrawn; the run goes on.
        try {
            resources->loadTownerGraphics(type);
        } catch (const std::exception& e) {
            Log::writeLine(std::string("TOWNER: no graphics for type ") + std::to_string(type) +
                           ": " + e.what());
        }
    }
    graphics = resources->getTownerGraphics(type);
}

void Towner::snapToCell() {
    pixelX = cellCentreX(location);
    pixelY = cellCentreY(location);
}

void Towner::setMode(std::int32_t m) {
    mode = m;
    if (m == kStanding) {
        frame = startFrame;
    } else {
        frame = 0;
        frameCount = std::max(1, walkingFrames());
    }
    frameMs = frameTimeOf(m);
    frameTime = 0;
}

// frameTime runs over the whole loop instead of restarting at each frame, so frame n ends after (n
// + 1) * frameMs. At the end of the loop setMode rewinds frame and clock together.
void Towner::animate(std::int32_t ms) {
    frameTime += ms;
    if (frameTime <= frameMs * (frame + 1)) return;
    ++frame;
    if (frame >= frameCount) setMode(kStanding);
}

void Towner::moveTo(TilePoint cell) {
    // A solid map piece keeps its flag.
    if (grid) grid->clearCellFlags(location.x, location.y, kCreatureFlag);
    location = cell;
    nextCell = cell;
    // The destination moves along, or walk would search a way back to the old one.
    destination = cell;
    if (grid && grid->isCellFree(cell.x, cell.y, kCreatureFlag))
        grid->tryOccupyCell(cell.x, cell.y, kCreatureFlag);
    snapToCell();
}

void Towner::setRoute(const std::vector<RouteStep>& steps) {
    route = steps;
    routeIndex = 0;
    waitMs = 0;
}

// A frame either slides or decides, never both: after a slide ends, the next step is chosen on the
// following call. The wait runs down during slides too.
void Towner::step(std::int32_t ms) {
    waitMs -= ms;
    if (flags & kSliding) {
        updateAnimation(ms);
    } else {
        walk();
    }
    animate(ms);
}

void Towner::face(TilePoint target) {
    if (hasDirectionRows()) direction = directionBetween(target, location);
}

void Towner::stop() {
    path.clear();
    if (!hasDirectionRows()) direction = 0;
    // Set before setMode, which takes the standing frame from startFrame. A person already
    // standing keeps its current frame.
    startFrame = 0;
    frameCount = std::max(1, standingFrames());
    if (mode == kWalking) setMode(kStanding);
}

bool Towner::facesHeroBeside() {
    if (!world) return false;
    nearby_.clear();
    world->collectEntitiesAround(location, nearby_, kHeroSearchRings, 1, 0);
    if (nearby_.empty() || tileDistance(nearby_.front(), location) >= 2) return false;
    nextCell = nearby_.front();
    // Only the path is dropped. The destination and route index stay, so once the hero leaves,
    // walk searches again and the journey resumes.
    path.clear();
    face(nextCell);
    stop();
    return true;
}

// Works in a fixed order: the hero beside it, a due route step, one cell of the path, a new
// search, the stop. A search only fills the path; the first cell is entered on the next call. Type
// 2 does not stop for the hero.
void Towner::walk() {
    if (type != 2 && facesHeroBeside()) return;
    // Being one cell short counts as arrived, so a blocked last cell does not hold up the route.
    if (waitMs <= 0 && tileDistance(destination, location) <= 1 && mode == kStanding) {
        waitMs = 0;
        if (!route.empty()) {
            if (routeIndex >= route.size()) routeIndex = 0;
            const RouteStep& next = route[routeIndex];
            const TilePoint target{static_cast<std::uint16_t>(next.x),
                                   static_cast<std::uint16_t>(next.y)};
            if (next.kind == 0) {
                face(target);
            } else {
                destination = target;
            }
            ++routeIndex;
            // The wait starts when the step is taken, not on arrival, so walking time counts
            // against it: of 5000 ms, a walk of 3200 ms leaves about 1800 to stand.
            waitMs = next.time;
        }
    }
    if (!path.empty()) {
        const PlayerCommand first = path.front();
        path.pop_front();
        // A command without the walk bit is used up without a move.
        if (first.kind & PlayerCommand::kWalk) {
            nextCell = cellOf(first);
            stepTo(nextCell);
        }
        return;
    }
    if (destination != location) {
        PathFinder* finder = level ? level->pathFinder() : nullptr;
        if (finder && !finder->findPath(location, destination, path, kPathRange, kCreatureFlag))
            path.clear();
        return;
    }
    if (mode == kWalking) stop();
}

// The person belongs to the new cell at once; only its pixels lag behind and catch up in
// updateAnimation. The new cell is taken before the old one is released, and a refused step leaves
// both cells as they were.
void Towner::stepTo(TilePoint cell) {
    direction = directionBetween(cell, location);
    if (!grid || !grid->isCellFree(cell.x, cell.y, kCreatureFlag)) {
        path.clear();  // taken: searched again on a later frame
        return;
    }
    grid->tryOccupyCell(cell.x, cell.y, kCreatureFlag);
    if (grid->isCellFree(cell.x, cell.y, kStandFlag))
        grid->tryOccupyCell(cell.x, cell.y, kStandFlag);
    grid->clearCellFlags(location.x, location.y, kCreatureFlag | kStandFlag);
    location = cell;
    flags |= kSliding;
    // A type without walking frames slides in its standing loop. A person already walking keeps
    // its loop running across cells.
    if (mode == kStanding && walkingFrames() > 0) setMode(kWalking);
}

// Odd directions are slanted. At 0.08 pixels per ms a straight step of 64 takes 800 ms and a
// slanted one of 32 about 560 ms.
void Towner::updateAnimation(std::int32_t ms) {
    const bool slanted = (direction & 1) != 0;
    const std::int32_t distance = slanted ? 32 : 64;
    float advance = slideSpeed * static_cast<float>(ms);
    if (slanted) advance *= kSlantFactor;
    slideProgress += advance;
    const std::int32_t p = std::min(distance, static_cast<std::int32_t>(slideProgress));
    const std::int32_t dx = p - slideOffset;
    // Subtracts the halves instead of halving dx, so rounding does not build up: moving one pixel
    // at a time, dx / 2 would be 0 each time, while p going from 1 to 2 gives 1.
    const std::int32_t dy = p / 2 - slideOffset / 2;
    // Direction 0 points down the screen and the numbers run clockwise: 2 left, 4 up, 6 right.
    switch (direction) {
        case 0:
            pixelY += dy;
            break;
        case 1:
            pixelX -= dx;
            pixelY += dy;
            break;
        case 2:
            pixelX -= dx;
            break;
        case 3:
            pixelX -= dx;
            pixelY -= dy;
            break;
        case 4:
            pixelY -= dy;
            break;
        case 5:
            pixelX += dx;
            pixelY -= dy;
            break;
        case 6:
            pixelX += dx;
            break;
        default:
            pixelX += dx;
            pixelY += dy;
            break;
    }
    slideOffset = p;
    if (slideProgress >= static_cast<float>(distance)) {
        // Ends exactly on the cell's centre, whatever the steps added up to.
        snapToCell();
        flags &= ~kSliding;
        slideProgress = 0.0f;
        slideOffset = 0;
    }
}

std::int32_t Towner::screenX() const {
    return pixelX - (graphics ? graphics->anchorX(mode) : 0);
}

std::int32_t Towner::screenY() const {
    return pixelY - (graphics ? graphics->anchorY(mode) : 0);
}

std::int32_t Towner::currentFrame() const {
    const std::int32_t perDirection = mode == kWalking ? walkingFrames() : standingFrames();
    // The frames lie direction after direction: direction 3 with 8 frames each and frame 2 gives
    // 26.
    return direction * perDirection + frame;
}

ImageData* Towner::frameImage() const {
    return graphics ? const_cast<AcelData*>(graphics->file(mode)) : nullptr;
}

std::int32_t Towner::colourMixId() const {
    return type == 11 ? 176 : kPlainColourMix;
}

// The picture's rectangle is checked first, then the pixel itself, so a click through a
// transparent part misses. Without graphics nothing can be hit.
bool Towner::hitTest(std::int32_t x, std::int32_t y) const {
    const AcelData* file = graphics ? graphics->file(mode) : nullptr;
    if (!file) return false;
    const std::int32_t left = screenX();
    const std::int32_t top = screenY();
    if (x < left || y < top || x >= left + file->frameWidth() || y >= top + file->frameHeight())
        return false;
    return graphics->isOpaqueAt(mode, direction, frame, x - left, y - top);
}

// Measured to the middle of the picture, not to the cell, and cut to whole pixels.
std::int32_t Towner::pickDistance(std::int32_t x, std::int32_t y) const {
    const AcelData* file = graphics ? graphics->file(mode) : nullptr;
    if (!file) return HoverTarget::pickDistance(x, y);
    const double cx = screenX() + file->frameWidth() / 2.0;
    const double cy = screenY() + file->frameHeight() / 2.0;
    return static_cast<std::int32_t>(std::hypot(x - cx, y - cy));
}

void Towner::markCellOccupied() {
    if (grid && (flags & kPlacedOnce) && grid->isCellFree(location.x, location.y, kCreatureFlag))
        grid->tryOccupyCell(location.x, location.y, kCreatureFlag);
}
