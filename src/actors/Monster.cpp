// The monster's life on the level: construction, placement, the frame, the decision and what
// the renderer and the labels read of it.
#include "actors/Monster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actors/MonsterFamilies.h"
#include "actors/MonsterNameRegistry.h"
#include "actors/MonsterTables.h"
#include "common/EntityId.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"
#include "world/assets/MonsterGraphics.h"
#include "world/assets/ResourceManager.h"

Monster::Monster(std::int32_t monsterType, TilePoint cell)
    : type(monsterType),
      graphicsId(actors::monsterType(monsterType).graphicsId),
      goalCell(cell),
      location(cell),
      nextCell(cell),
      stepCell(cell) {
    // The facing is one of eight directions, 0 to 7.
    facing = crt::rand() % 8;
    entityId = EntityId::instance().takeId();
    // A first roll, made before any level is known; placeOnLevel rolls again once the kind and
    // abilities are settled.
    maxLife = rollHitPoints();
    life = maxLife;
}

Monster::~Monster() {
    // A living monster gives its cell back. A dead one leaves the cell's flags alone, since others
    // may stand there by then.
    if (!(flags & kDead) && grid_) grid_->clearCellFlags(location.x, location.y, 0x01 | 0x20);
    if (lightSlot >= 0 && level_ && level_->lights()) {
        // The light is a member whose address the manager holds, so the slot must be emptied
        // before the monster goes.
        level_->lights()->setMovingLight(lightSlot, nullptr);
        lightSlot = -1;
    }
}

// Gathers the fields as they are now. Grade and hit points worked out from it are right only after
// kind flags, abilities and power have been set.
actors::MonsterStatSource Monster::statSource() const {
    actors::MonsterStatSource s;
    s.typeRow = type;
    s.uniqueIndex = params[0];
    s.kindFlags = kindFlags;
    s.abilities = abilities;
    s.power = power;
    s.difficulty = difficulty();
    return s;
}

std::int32_t Monster::difficulty() const {
    // The level's own difficulty counts once there is one, the current game's before that. The
    // clamp to 0..3 lets the result index tables of four.
    return level_ ? std::clamp(level_->difficulty, 0, 3) : std::clamp(CurrentDifficulty, 0, 3);
}

const MonsterFamily& Monster::family() const {
    return monsterFamily(graphicsId);
}

std::uint16_t Monster::typeAbilityFlags() const {
    return actors::monsterType(type).abilityFlags;
}

std::int32_t Monster::rollHitPoints() {
    return actors::rollMonsterHitPoints(statSource());
}

void Monster::loadGraphics() {
    ResourceManager& resources = ResourceManager::instance();
    // The level loads every type's graphics before it binds its monsters; a monster made
    // without them (a test, a tool) keeps the ones it was given and times its modes by table.
    if (MonsterGraphics* g = resources.getMonsterGraphics(graphicsId)) graphics = g;
}

void Monster::placeOnLevel(Level& level) {
    level_ = &level;
    grid_ = &level.grid();
    // A level built from its map owns its world; a world made beside a bare grid is the
    // current one.
    world_ = level.world() ? level.world() : CurrentWorld::instance().world;
    loadGraphics();
    // Dead or already placed monsters only get their level, world and graphics renewed; their
    // life, abilities and cell stay as they are.
    if ((flags & (kDead | kPlaced)) || mode == kDeathMode) return;
    // Read before the end of this method sets kActive. leaveLevel itself clears only kPlaced, so
    // the flag tells a return from a first placing.
    const bool wasActive = (flags & kActive) != 0;
    pixelX = TileGrid::centreX(location);
    pixelY = TileGrid::centreY(location);
    flags |= kPlaced;

    const std::int32_t unique = params[0];
    const std::int32_t special = params[2];
    if (unique > 0) {
        kindFlags |= special > 0 ? actors::kindflag::GeneratedName : actors::kindflag::Named;
        if (!wasActive && !(abilities & 1)) {
            // One extra ability for each 16 levels, at most three: none at level 15, two at level
            // 40, three from 48 on.
            const std::int32_t n = std::min(3, targetLevel() / 16);
            for (std::int32_t i = 0; i < n; ++i) {
                // One of the eleven lowest ability bits, drawn again while the monster already has
                // it, so each round adds a new one.
                std::uint32_t bit = 1u << (crt::rand() % 11);
                while (abilities & bit) bit = 1u << (crt::rand() % 11);
                abilities |= bit;
            }
        }
    } else if (special >= 1 && special <= 128) {
        kindFlags |= actors::kindflag::Champion;
    } else if (wasActive && special >= 129 && special <= 131) {
        // Back on a level it was on before: its pack's abilities are already drawn.
    } else if (special == 129) {
        kindFlags |= actors::kindflag::EnchantedPack;
        static const std::uint32_t kElements[3] = {actors::ability::FireEnchanted,
                                                   actors::ability::LightningEnchanted,
                                                   actors::ability::ArcaneEnchanted};
        // One of the three elements at random, which is why a returning monster must not come
        // through here again.
        abilities |= kElements[crt::rand() % 3];
    } else if (special == 130) {
        kindFlags |= actors::kindflag::ColdPack;
        abilities |= actors::ability::ColdEnchanted | actors::ability::Vampiric;
    } else if (special == 131) {
        kindFlags |= actors::kindflag::BerserkPack;
        abilities |= actors::ability::Bloodlust | actors::ability::Haste;
    } else if (special == 132) {
        // This pack gets its kind flag alone; no ability is added here.
        kindFlags |= actors::kindflag::BrutePack;
    }

    // The second parameter is the light's radius. Without a free moving slot the monster simply
    // carries no light, and lightSlot stays -1.
    if (params[1] > 0 && level.lights() && lightSlot < 0) {
        light.initAt({1.0f, 1.0f, 1.0f}, params[1], pixelX, pixelY, location.x, location.y,
                     LightSource::kMoving);
        std::int32_t slot = -1;
        if (level.lights()->findFreeMovingSlot(slot)) {
            lightSlot = slot;
            level.lights()->setMovingLight(slot, &light);
        }
    }
    // Grade and hit points come after the kind flags and abilities above because statSource copies
    // both. Life is filled to the new roll, so a monster that left and comes back is whole again.
    grade = actors::monsterGrade(statSource());
    maxLife = rollHitPoints();
    life = maxLife;
    // The speed comes from the length of the walking mode, so loadGraphics has to run first.
    walkSpeed = actors::walkSpeedOf(durationOf(kWalkMode));
    if (hasAbility(actors::ability::Haste)) {
        static const float kHaste[4] = {1.33f, 1.66f, 2.0f, 2.33f};
        // Haste grows with the difficulty: a factor of 1.33 at 0 and 2.33 at 3.
        walkSpeed *= kHaste[difficulty()];
    }
    if (hasAbility(actors::ability::Vampiric)) hitFlags |= 0x600;
    grid_->tryOccupyCell(location.x, location.y, kCellSolid);
    grid_->tryOccupyCell(location.x, location.y, kCellMissileCompanion);
    if (world_) world_->registerTarget(entityRef(), this);
    // No target is carried in from another level; the monster has to sense one anew.
    target = nullptr;
    targetRefValue = {0, -1, false};
    aggroTimer = 0;
    standTime = 0;
    pixelX = TileGrid::centreX(location);
    pixelY = TileGrid::centreY(location);
    stepProgress = 0.0f;
    stepPixels = 0;
    // Without kActive update returns at once, so the monster begins to act only after this.
    flags = (flags & ~kMoving) | kActive | kSettled;
    onPlaced();
    logCell("stands");
}

void Monster::leaveLevel(LightManager* lights) {
    unbindLevel();
    // With kPlaced gone, the next placeOnLevel runs in full.
    flags &= ~kPlaced;
    if (lightSlot >= 0 && lightSlot < LightManager::kMovingSlots) {
        if (lights) lights->setMovingLight(lightSlot, nullptr);
        lightSlot = -1;
    }
}

void Monster::setPower(std::int32_t value) {
    // A new power rolls life anew and fills it, so it is refused to a wounded monster or one with
    // a target. Power runs from 0 to 32.
    if (value < 0 || value > 32 || life < maxLife || target) return;
    power = value;
    maxLife = rollHitPoints();
    life = maxLife;
}

// Fills in the types this monster calls up and returns how many. The caller may read only that
// many entries: one for type 103, two for 105, none for the types not named here.
std::int32_t Monster::calledUpTypes(std::int32_t (&types)[2]) const {
    if (type == 103 || type == 104) {
        types[0] = 15;
        return 1;
    }
    if (type == 105 || type == 106 || type == 107 || type == 113) {
        types[0] = 16;
        types[1] = 17;
        return 2;
    }
    return 0;
}

TilePoint Monster::nearestOccupiedCell(TilePoint reference) const {
    if (!(flags & kMoving)) return location;
    // A moving monster holds both the cell it leaves and the one it enters. On equal distance the
    // cell it leaves is given.
    return tileDistance(nextCell, reference) < tileDistance(location, reference) ? nextCell
                                                                                 : location;
}

// One frame: the timers first, then life, then step or decision, and the animation last. Each
// stage relies on the timers already being counted down.
void Monster::update(std::int32_t ms) {
    if (!(flags & kActive) || (flags & kDead)) return;
    if (aggroTimer > 0) aggroTimer -= ms;
    updateKind(ms);
    if (slowTimer > 0) {
        slowTimer -= ms;
        if (slowTimer <= 0) {
            slowTimer = 0;
            // The slowed speed ends with its timer.
            speedFactor = 1.0;
        }
    }
    // One timer serves the idle wait, the withdrawal and the stone state, so setting it for one
    // changes the others.
    if (actionTimer > 0) {
        actionTimer -= ms;
        // A withdrawn monster becomes a target again when its time is up.
        if ((flags & kWithdrawn) && actionTimer <= 0) {
            flags &= ~kWithdrawn;
            if (world_) world_->registerTarget(entityRef(), this);
        }
    }
    if (mode == kStandMode) standTime += ms;
    if (mode != kDeathMode) {
        if (life <= 0) {
            die();
        } else if (static_cast<std::int32_t>(life) < maxLife) {
            // The test cuts life to a whole number, so 39.6 of 40 still heals; the line after
            // keeps it from passing the maximum.
            regenerate(ms);
            life = std::min(life, static_cast<double>(maxLife));
        }
        // A stone monster neither acts nor moves its animation. The frame that ends the state
        // still returns here, so it acts again from the next one.
        if (state & kStoneState) {
            if (actionTimer <= 0) {
                state &= ~kStoneState;
                actionTimer = 0;
            }
            return;
        }
        // A busy monster is playing an attack or the like and must not step or decide. One knocked
        // back is let through so that its push can finish.
        if (!(state & kBusy) || (state & kKnockedBack)) {
            if (flags & kMoving) {
                moveLight();
                moveStep(ms);
                // A step that ends in this frame is followed at once by the next command or
                // decision, without a frame of standing between steps.
                if (!(flags & kMoving) && !(state & kBusy)) runAiFrame();
            } else {
                runAiFrame();
            }
        }
    }
    advanceAnimation(ms);
}

// Carries out the next queued command, or decides anew when the queue is empty and the wait is
// over.
void Monster::runAiFrame() {
    if (flags & kWithdrawn) {
        // While withdrawn the monster drops its plans and only turns to its target; the empty
        // queue and running timer below keep it waiting.
        commands.clear();
        if (hasLiveTarget() && grid_) facing = grid_->screenDirection(location, targetNearerCell());
    }
    if (commands.empty()) {
        if (actionTimer > 0) return;
        decide();
        return;
    }
    // A path step that is no longer approved throws the whole queue away. idleFor(0) clears it
    // without a wait, so decide can plan again in the same frame.
    if (commands.front().kind == PlayerCommand::kWalk && checkPathStep() != 1) {
        idleFor(0);
        decide();
        return;
    }
    // Copied before the pop, which destroys the element at the front.
    const PlayerCommand command = commands.front();
    commands.pop_front();
    stepCell = {static_cast<std::uint16_t>(command.cellX),
                static_cast<std::uint16_t>(command.cellY)};
    facing = directionBetween(stepCell, location);
    switch (command.kind) {
        case 0:
            standIdle();
            break;
        case PlayerCommand::kWalk: {
            // The command is already out of the queue, so a refused step is not tried again.
            // Searching has its own test for going on.
            const bool go = (state & kSearching) ? mayGoOnSearching() : mayTakeStep();
            if (go) startStep();
            break;
        }
        case PlayerCommand::kMelee:
            startMelee();
            break;
        case PlayerCommand::kRanged:
            // A ranged attack plays the same attack mode as a blow; only the facing is worked out
            // differently here.
            if (grid_) facing = grid_->screenDirection(location, stepCell);
            startMelee();
            break;
        default:
            break;
    }
}

// Tries the actions in a fixed order, and the first that returns true ends the decision. standMs
// goes by reference, so an action that declines can still change how long the monster stands.
void Monster::decide() {
    std::int32_t standMs = durationOf(kStandMode);
    if (senseTarget()) {
        if (trackTarget()) {
            state &= ~kSearching;
            if (tryMelee(standMs) || tryApproach(standMs) || tryThirdAction(standMs) ||
                tryFourthAction(standMs) || tryFifthAction(standMs) || trySixthAction(standMs)) {
                return;
            }
        }
    } else if ((flags & kAlerted) && tileDistance(goalCell, location) != 1) {
        // The target is out of sense but the monster is alerted, so it looks where it last saw it,
        // unless it already stands next to that cell.
        if (searchLastSeen()) return;
    }
    // Nothing was chosen. The target is dropped only when the aggro time has run out, and the wait
    // that then holds is standMs, not the 1000 ms of forgetTarget.
    if (aggroTimer <= 0) forgetTarget();
    idleFor(standMs);
}

void Monster::forgetTarget() {
    flags &= ~kAlerted;
    target = nullptr;
    targetRefValue = {0, -1, false};
    // The goal moves to the monster's own cell before idleFor, which then leaves the facing as it
    // is.
    goalCell = location;
    nextCell = location;
    stepCell = location;
    commands.clear();
    idleFor(1000);
}

void Monster::takeTarget(HitTarget* t) {
    target = t;
    // Clearing the target gives a reference with id -1.
    targetRefValue = t ? t->targetRef() : EntityRef{0, -1, false};
    // A target that does not name itself (the hero) is known by the key it is registered
    // under, looked up once here rather than at every question about it.
    if (t && targetRefValue.kind == 0 && world_) {
        for (const auto& entry : world_->targets()) {
            if (entry.second == t) {
                targetRefValue = {entry.first.kind, entry.first.id, false};
                break;
            }
        }
    }
}

bool Monster::tryMelee(std::int32_t& standMs) {
    // Only a distance of exactly 1 allows a blow, measured to the nearer cell of a target.
    if (!isAdjacentToTarget()) return false;
    queueMelee();
    return true;
}

bool Monster::tryApproach(std::int32_t& standMs) {
    // Next to the goal there is nothing to approach, and the later actions get their turn.
    if (tileDistance(goalCell, location) == 1) return false;
    stepCell = goalCell;
    return walkToStepCell();
}

void Monster::standIdle() {
    // With Bloodlust the wait is 0, so the monster decides again at the next update.
    idleFor(hasAbility(actors::ability::Bloodlust) ? 0 : durationOf(kStandMode));
}

// The timer holds back the next decision and the queue is emptied. The mode is set only when it
// changes, so a running stand animation is not started again.
void Monster::idleFor(std::int32_t ms) {
    actionTimer = ms;
    commands.clear();
    if (grid_ && goalCell != location) facing = grid_->screenDirection(location, goalCell);
    if (mode != kStandMode) setMode(kStandMode, kForward | kLoop);
}

bool Monster::startMelee() {
    // An attack cannot begin in mid-step. Once begun, kBusy keeps update from deciding until the
    // flag is cleared.
    if (flags & kMoving) return false;
    state |= kBusy;
    setMode(kAttackMode, kForward);
    return true;
}

bool Monster::startSpecial() {
    state |= kBusy;
    if (grid_ && goalCell != location) facing = grid_->screenDirection(location, goalCell);
    setMode(kSpecialMode, kForward);
    return false;
}

// Starting an attack only sets its mode; the blow or special takes effect here, by the mode
// playing at that moment.
void Monster::onActionFrame() {
    if (mode == kAttackMode) {
        strikeMelee();
    } else if (mode == kSpecialMode) {
        performSpecial();
    }
}

void Monster::regenerate(std::int32_t ms) {
    // One point of life a second, so 250 ms give 0.25. The cap keeps a single long update of 5000
    // ms to one point.
    life += std::min(ms, 1000) / 1000.0;
}

void Monster::addLife(double amount) {
    life = std::min(life + amount, static_cast<double>(maxLife));
}

void Monster::becomeCorpse() {
    if (kindFlags != actors::kindflag::Talking && world_)
        world_->registerOccupant(this, entityRef());
}

void Monster::markCellOccupied() {
    if (!(flags & kPlaced) || (flags & kDead) || !grid_) return;
    // Takes the cell again only when it is free, so an occupant already noted there is left as it
    // is.
    if (grid_->isCellFree(location.x, location.y, kCellSolid)) {
        grid_->tryOccupyCell(location.x, location.y, kCellSolid);
    }
}

void Monster::moveLight() {
    if (lightSlot < 0) return;
    light.pixelX = pixelX;
    light.pixelY = pixelY;
    // In mid-step the light counts for the cell being entered, though its pixels still follow the
    // monster.
    const TilePoint c = (flags & (kDead | kSettled)) ? location : nextCell;
    light.cellX = c.x;
    light.cellY = c.y;
}

void Monster::playOwnSound(std::int32_t soundKind) {
    if (graphics)
        graphics->playSound(soundKind, static_cast<float>(pixelX), static_cast<float>(pixelY));
}

std::uint32_t Monster::targetCategory() const {
    // A dying or dead monster has no category, so a test for one finds no match.
    if (mode == kDeathMode || (flags & kDead)) return 0;
    return family().category;
}

std::int32_t Monster::lifePercent() const {
    // Cut to a whole number: 1 life of 200 reads as 0 although the monster lives.
    return maxLife > 0 ? static_cast<std::int32_t>(life / maxLife * 100.0) : 0;
}

std::int32_t Monster::lightAtCell() const {
    return level_ ? level_->lightPercentAt(location) : 0;
}

bool Monster::cellHasSight(std::uint8_t flag) const {
    const VisionMap* sight = level_ ? level_->sight() : nullptr;
    // Without a sight map the answer is false, and hitTest then refuses the monster too.
    return sight && sight->has(location.x, location.y, flag);
}

TilePoint Monster::targetNearerCell() const {
    // Without a target the goal cell stands in, such as the place last sought.
    return target ? target->nearerCell(location) : goalCell;
}

bool Monster::isAdjacentToTarget() const {
    return target && tileDistance(location, targetNearerCell()) == 1;
}

MapHero* Monster::hero() const {
    if (level_ && level_->hero()) return level_->hero();
    return world_ ? world_->hero() : nullptr;
}

std::int32_t Monster::roll(std::int32_t n) {
    // Gives 0 to n - 1; n must not be 0.
    return crt::rand() % n;
}

std::int32_t Monster::goalDistance() const {
    return tileDistance(location, goalCell);
}

// Drawing.

std::int32_t Monster::screenX() const {
    return pixelX - (graphics ? graphics->anchorX(mode) : 0);
}

std::int32_t Monster::screenY() const {
    return pixelY - (graphics ? graphics->anchorY(mode) : 0);
}

std::int32_t Monster::currentFrame() const {
    const std::int32_t frames = framesOf(mode);
    // On the last death frame, graphics of another texture kind than 1 are indexed by the facing
    // alone.
    if (mode == kDeathMode && frame == frames - 1 && graphics && graphics->textureKind(mode) != 1) {
        return facing;
    }
    // The frames lie one direction after another: with 8 frames, facing 3 and frame 2 give 26.
    return facing * frames + frame;
}

ImageSheet* Monster::texture() const {
    return graphics ? graphics->variantTexture(mode, colourMixId()) : nullptr;
}

ImageData* Monster::frameImage() const {
    // The drawing only reads the frame's pixels; the graphics keep the file.
    return graphics ? const_cast<Cl2Data*>(graphics->modeFile(mode)) : nullptr;
}

std::int32_t Monster::textureKind() const {
    if (params[0] > 0) return 1;
    // The fall itself is drawn as kind 1; only its last frame takes the kind the graphics name, as
    // currentFrame expects.
    if (mode == kDeathMode && frame < framesOf(mode) - 1) return 1;
    return graphics ? graphics->textureKind(mode) : kSheetFrame;
}

std::int32_t Monster::colourMixId() const {
    return actors::monsterType(type).colourTranslation;
}

std::int32_t Monster::colourVariantId() const {
    if (kindFlags & actors::kindflag::Named)
        return actors::uniqueMonster(params[0]).colourTranslation;
    if (kindFlags & actors::kindflag::GeneratedName) {
        return actors::MonsterNameRegistry::instance().colourOf(params[2]);
    }
    return kPlainColourMix;
}

bool Monster::targetBarInfo(TargetBarInfo& out) const {
    // The order is the rank: a name goes before a pack and a pack before a champion, so a monster
    // with several flags shows the highest.
    if (kindFlags & (actors::kindflag::Named | actors::kindflag::GeneratedName)) {
        out.kind = 3;
    } else if (kindFlags & 0xF0) {
        out.kind = 2;
    } else if (kindFlags & actors::kindflag::Champion) {
        out.kind = 1;
    } else {
        out.kind = 0;
    }
    out.five = 5;
    out.six = 6;
    out.standFrameHeight = graphics ? graphics->frameHeight(kStandMode) : 0;
    out.life = static_cast<std::int32_t>(life);
    out.maxLife = maxLife;
    return true;
}

bool Monster::hitTest(std::int32_t x, std::int32_t y) const {
    // A dying monster or one out of the line of sight cannot be picked.
    if (mode == kDeathMode || !cellHasSight(kSightInLine)) return false;
    const std::int32_t w = graphics ? graphics->frameWidth(mode) : 64;
    const std::int32_t h = graphics ? graphics->frameHeight(mode) : 96;
    const std::int32_t dx = screenX();
    const std::int32_t dy = screenY();
    if (x < dx || x >= dx + w || y < dy || y >= dy + h) return false;
    // The middle of the body is hit without looking at pixels. With a height of 96 that is 24 to
    // each side and from 48 above the foot point to just under 9 below; elsewhere only an opaque
    // pixel counts.
    const std::int32_t top = pixelY - h / 2;
    if (x >= pixelX - 24 && x < pixelX + 24 && y >= top && y < top + h / 2 + h / 10) return true;
    return graphics && graphics->isOpaqueAt(mode, facing, frame, x - dx, y - dy);
}

// The straight distance from the point to the middle of the current picture, cut to whole pixels;
// without graphics a picture of 64 by 96 is assumed, as in hitTest.
std::int32_t Monster::pickDistance(std::int32_t x, std::int32_t y) const {
    const std::int32_t w = graphics ? graphics->frameWidth(mode) : 64;
    const std::int32_t h = graphics ? graphics->frameHeight(mode) : 96;
    const double ex = x - (screenX() + w / 2);
    const double ey = y - (screenY() + h / 2);
    return static_cast<std::int32_t>(std::sqrt(ex * ex + ey * ey));
}
