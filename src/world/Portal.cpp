// Portals: binding to the level, the opening, swinging and closing rows, the light that
// swells while a dungeon portal opens, the labels and the level request of a step inside.
#include "world/Portal.h"

#include <cstdio>

#include "common/EntityId.h"
#include "world/CellPosition.h"
#include "world/Level.h"
#include "world/LevelTransitionTable.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/WorldServices.h"
#include "world/assets/MissileGraphics.h"
#include "world/assets/ResourceManager.h"

namespace {

// Runs a portal from binding to removal: bindToLevel fixes its screen position, claims its cell,
// attaches a light and starts the opening, after which update advances the frames. tick counts
// time and steps the frame, and switchPhase picks the next row, direction and limits whenever a
// run of frames ends, so state, row, frame and forward must change together. Picking, labels and
// use answer only while the state is kOpen. The factory at the end turns a portal id into a
// transition record and registers the new portal with the world.
constexpr std::uint32_t kPortalCellFlag = 0x20;

const LightColour kTownPortalBlue{0.0f, 0.0f, 1.0f};
const LightColour kLevelPortalRed{1.0f, 0.0f, 0.0f};

// Null at any link of the level, world, services chain gives null, so callers test just the
// result.
WorldServices* servicesOf(Level* level) {
    World* world = level ? level->world() : nullptr;
    return world ? &world->services() : nullptr;
}

}  // namespace

Portal::Portal(std::int32_t portalType, std::int32_t portalMarker, TilePoint cell,
               const LevelTransition& transition)
    : graphicKind(portalType == kTownPortalType ? 25 : 26),
      type(portalType),
      marker(portalMarker),
      location(cell),
      entityId(EntityId::instance().takeId()),
      entry(transition) {}

Portal::~Portal() {
    // Only the flag this portal set: an entity standing there may have set it too.
    if (setCellFlag && grid) {
        // The grid pointer is followed here, so a portal that claimed its cell must be destroyed
        // before its grid.
        if (TileCell* c = grid->cellAt(location)) c->flags &= ~kPortalCellFlag;
    }
    if (bound) releaseLight();
}

std::int32_t Portal::rowFrameCount(std::int32_t r) const {
    // Without graphics, row 0 reads the first stored count and every other row the second.
    return graphics ? graphics->frameCount(r) : rowFrames[r == 0 ? 0 : 1];
}

std::int32_t Portal::rowFrameTime(std::int32_t r) const {
    return graphics ? graphics->frameTime(r) : MissileGraphics::kFrameTime;
}

bool Portal::hitTest(std::int32_t x, std::int32_t y) const {
    // The bounds are half open: with pixelX 100, hitX -24 and hitWidth 48, x hits from 76 to 123.
    // A marker of 2 makes an open portal impossible to hit.
    return state == kOpen && marker != 2 && x >= pixelX + hitX && x < pixelX + hitX + hitWidth &&
           y >= pixelY + hitY && y < pixelY + hitY + hitHeight;
}

EntityRef Portal::entityRef() const {
    return state == kOpen ? EntityRef{kPortalKind, entityId, false} : kNoEntityRef;
}

std::int32_t Portal::screenX() const {
    return pixelX - (graphics ? graphics->anchorX(row) : 0);
}

std::int32_t Portal::screenY() const {
    return pixelY - (graphics ? graphics->anchorY(row) : 0);
}

ImageSheet* Portal::texture() const {
    return graphics ? graphics->sheet(row) : nullptr;
}

bool Portal::use(std::int32_t) {
    // An open portal without a transition record refuses the step. Past this check the answer is
    // true even when no services exist and no request goes out.
    if (state != kOpen || !entry.record) return false;
    if (WorldServices* services = servicesOf(level_)) {
        LevelRequest request;
        request.level = entry.record->targetLevel;
        request.arrivalId = entry.record->arrivalId;
        request.extra = entry.record->extra;
        request.arrivalKind = type;
        services->requestLevelChange(request);
    }
    return true;
}

void Portal::update(std::int32_t ms) {
    if (state != kClosed) tick(ms);
}

void Portal::bindToLevel(Level& level) {
    level_ = &level;
    grid = &level.grid();
    if (ResourceManager* resources = ResourceManager::existing()) {
        resources->loadMissileGraphics(graphicKind);
        graphics = resources->getMissileGraphics(graphicKind);
    }
    // Position, hit box and cell claim are set on the first bind alone; later binds refresh the
    // level, grid, graphics, light and animation.
    if (!bound) {
        shines = level.number != 0;
        pixelX = cellScreenX(location) + 32;
        pixelY = cellScreenY(location) + 16;
        // If the cell fails this test, setCellFlag stays as it was and the destructor leaves the
        // cell's flag to whoever set it.
        if (grid->isCellFree(location.x, location.y, kPortalCellFlag)) {
            if (TileCell* c = grid->cellAt(location)) {
                c->flags |= kPortalCellFlag;
                setCellFlag = true;
            }
        }
        hitX = -24;
        hitY = -86;
        hitWidth = 48;
        hitHeight = 96;
        anchorX_ = pixelX;
        anchorY_ = pixelY - 38;
        // Must be set before startOpening below, because switchPhase returns at once on an unbound
        // portal.
        bound = true;
    }
    if (shines) attachLight();
    if (started) {
        // Restarts the current phase: an opening begins again at frame 0, a closing at its last
        // frame, and an open portal reverses its swing.
        switchPhase(true);
    } else {
        startOpening();
    }
}

void Portal::attachLight() {
    // Gives up the previous slot first, so repeated binds don't hold two. With no manager or no
    // free slot the portal carries on without a light.
    releaseLight();
    LightManager* lights = level_ ? level_->lights() : nullptr;
    std::int32_t slot = -1;
    if (!lights || !lights->findFreeMovingSlot(slot)) return;
    light = std::make_unique<LightSource>();
    light->initAt(type == kTownPortalType ? kTownPortalBlue : kLevelPortalRed, radius, pixelX,
                  pixelY, location.x, location.y, LightSource::kMoving);
    lights->setMovingLight(slot, light.get());
    lightSlot = slot;
}

void Portal::releaseLight() {
    if (lightSlot >= 0 && lightSlot < LightManager::kMovingSlots) {
        LightManager* lights = level_ ? level_->lights() : nullptr;
        // The slot is emptied only if it still holds this portal's light, and before the light is
        // destroyed, so this manager isn't left with a dangling pointer.
        if (lights && lights->movingLight(lightSlot) == light.get()) {
            lights->setMovingLight(lightSlot, nullptr);
        }
    }
    lightSlot = -1;
    light.reset();
}

void Portal::setLightRadius(std::int32_t r) {
    // Kept even without a light, so one attached later starts at the current radius.
    radius = r;
    if (light) light->setRadius(r);
}

void Portal::startOpening() {
    // The world's register binds, which starts a new portal, and then asks again.
    if (started && state == kOpening) return;
    state = kOpening;
    started = true;
    if (WorldServices* services = servicesOf(level_)) {
        services->playMiscSound(kOpeningSound, pixelX, pixelY, true);
    }
    forward = true;
    switchPhase(true);
}

// True (re)starts the current phase; false says its frames have run out, turning opening into open
// and closing into closed. An open portal just reverses, whichever is passed.
void Portal::switchPhase(bool flag) {
    if (!bound) return;
    if (state == kOpening) {
        // Cleared so that the flip below always yields a forward run from frame 0.
        forward = false;
        if (flag) {
            row = 0;
        } else {
            state = kOpen;
            row = 1;
        }
    } else if (state == kClosing) {
        if (flag) {
            row = 0;
            // Closing plays row 0 backwards from its last frame; tick ends it when the frame drops
            // below 0.
            frame = rowFrameCount(0) - 1;
            frameLimit = 0;
            frameTimer = 0;
            frameTime = rowFrameTime(0);
        } else {
            frame = 0;
            state = kClosed;
        }
        return;
    }
    const bool wasForward = forward;
    forward = !forward;
    frameTimer = 0;
    frameTime = rowFrameTime(row);
    const std::int32_t count = rowFrameCount(row);
    if (wasForward) {
        frameLimit = count;
        // With 16 frames, a forward run shows 0 to 13 and turns at 14; the backward run starts at
        // 14 and turns on reaching 0. The last frame, 15, is not shown in the swing.
        frame = count - 2;
    } else {
        frame = 0;
        frameLimit = count - 2;
    }
    // Rows of fewer than two frames would give a negative index.
    if (frame < 0) frame = 0;
}

void Portal::tick(std::int32_t ms) {
    frameTimer += ms;
    if (state == kClosing) {
        if (frameTimer < frameTime) return;
        --frame;
        // Closing carries surplus time over to the next call, while the other phases drop it by
        // zeroing the timer. Either way one call moves at most one frame.
        frameTimer -= frameTime;
        if (shines && radius > 1) setLightRadius(radius - 1);
        if (frame < 0) switchPhase(false);
        return;
    }
    // Strictly greater, unlike closing: at a frame time of 50, exactly 50 ms steps a closing
    // portal but not an opening one.
    if (frameTimer <= frameTime) return;
    if (state == kOpening && shines && radius < kMaxLightRadius) setLightRadius(radius + 1);
    frameTimer = 0;
    if (forward) {
        ++frame;
        if (frame >= frameLimit) switchPhase(false);
    } else {
        const std::int32_t before = frame;
        --frame;
        if (before < 2) switchPhase(false);
    }
}

TownPortal::TownPortal(TilePoint cell, const LevelTransition& transition, std::int32_t id)
    : Portal(kTownPortalType, 0, cell, transition), portalId(id) {}

void TownPortal::labelLine(std::int32_t line, std::string& out) const {
    // Unless the portal is open, out keeps whatever the caller had in it.
    if (state != kOpen) return;
    if (line == 0) {
        out = "TOWN PORTAL";
        return;
    }
    const WorldServices* services = servicesOf(level_);
    const std::string name = services ? services->heroNameFor(portalId) : std::string("NA");
    out = "FROM " + name;
}

LevelPortal::LevelPortal(TilePoint cell, const LevelTransition& transition)
    : Portal(kLevelPortalType, 1, cell, transition) {}

void LevelPortal::labelLine(std::int32_t line, std::string& out) const {
    if (state != kOpen) return;
    if (line == 0) {
        out = "PORTAL TO";
    } else {
        out = entry.record && entry.record->label ? entry.record->label : "";
    }
}

// Maps ids -6 to -1 to row numbers of the transition table, such as -2 to 70; any other id gives
// -1, which openLevelPortal rejects before it touches the table.
std::int32_t levelPortalRow(std::int32_t portalId) {
    switch (portalId) {
        case -6:
            return 68;
        case -5:
            return 67;
        case -4:
            return 19;
        case -3:
            return 18;
        case -2:
            return 70;
        case -1:
            return 69;
        default:
            return -1;
    }
}

bool openLevelPortal(std::int32_t portalId, Level& level, TilePoint cell) {
    const std::int32_t rowNumber = levelPortalRow(portalId);
    World* world = level.world();
    if (rowNumber < 0 || !world) return false;
    LevelTransition transition;
    // Stores the address of the table's row, so the row must outlive the portal's use of it.
    transition.record = &transitions::row(rowNumber);
    transition.x = cell.x;
    transition.y = cell.y;
    transition.enabled = 1;
    world->registerPortal(portalId, new LevelPortal(cell, transition));
    return true;
}
