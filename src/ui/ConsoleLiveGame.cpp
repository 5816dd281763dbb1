// The console's link to the running game: the hero, the level he stands on, the level
// renderer and the save files.
#include "ui/ConsoleLiveGame.h"

#include "hero/Player.h"
#include "ports/GameHost.h"
#include "ports/ManagerPorts.h"
#include "render/LevelRenderer.h"
#include "render/PlayLevelDrawing.h"
#include "render/RenderManager.h"
#include "saves/SaveManager.h"
#include "world/Level.h"
#include "world/PathFinder.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/assets/MissileGraphicsTable.h"

namespace {

// The renderer of the level in play, when one draws it.
LevelRenderer* levelRenderer() {
    // Each step may come up empty: no render manager yet, or a level drawing of another type,
    // which the cast turns into null. Callers test the result, so a debug switch thrown then does
    // nothing.
    RenderManager* screen = RenderManager::existing();
    auto* drawing = screen ? dynamic_cast<PlayLevelDrawing*>(screen->levelDrawing()) : nullptr;
    return drawing ? &drawing->renderer() : nullptr;
}

}  // namespace

// The hero handed to the constructor wins; a default-made link asks for the shared instance on
// every call instead of keeping a pointer to it.
Player& ConsoleLiveGame::hero() const {
    return hero_ ? *hero_ : Player::instance();
}

SaveManager& ConsoleLiveGame::saves() const {
    return saves_ ? *saves_ : SaveManager::instance();
}

// Null when the hero has no level, so the path and effect commands must test it before going
// further.
Level* ConsoleLiveGame::heroLevelInPlay() const {
    PlayLevel* level = hero().level;
    return level ? level->playedLevel() : nullptr;
}

std::string ConsoleLiveGame::heroName() const {
    return hero().name;
}

std::int32_t ConsoleLiveGame::heroLevel() const {
    return hero().stats.level();
}

TilePoint ConsoleLiveGame::heroCell() const {
    return hero().cell;
}

// A hero without a grid, or a cell the grid does not find, also reads as tile 0.
std::int32_t ConsoleLiveGame::heroTileId() const {
    const Player& player = hero();
    const TileCell* cell = player.grid ? player.grid->cellAt(player.cell) : nullptr;
    return cell ? cell->tile : 0;
}

// The switch is set on the path finder of the level in play at this moment, and is dropped when
// there is none.
void ConsoleLiveGame::setPathDebug(bool on) {
    Level* level = heroLevelInPlay();
    if (PathFinder* paths = level ? level->pathFinder() : nullptr) paths->setDebug(on);
}

void ConsoleLiveGame::setDebugView(bool on) {
    if (LevelRenderer* renderer = levelRenderer()) renderer->setDebugView(on);
}

void ConsoleLiveGame::setDevView(bool on) {
    if (LevelRenderer* renderer = levelRenderer()) renderer->setDevView(on);
}

// The id is passed on as it comes, so the caller keeps it within 0..29.
std::int32_t ConsoleLiveGame::questState(std::int32_t id) const {
    return hero().quests.quest(id).state;
}

std::int32_t ConsoleLiveGame::questStage(std::int32_t id) const {
    return hero().quests.stage(id);
}

void ConsoleLiveGame::spawnEffect(std::int32_t kind, std::int32_t x, std::int32_t y) {
    Level* level = heroLevelInPlay();
    World* world = level ? level->world() : nullptr;
    if (!world) return;
    const TileGrid& grid = level->grid();
    // This must come before the narrowing to 16 bits: 65537 would turn into 1 and hit a real cell,
    // and -1 would turn into 65535.
    if (x < 0 || y < 0 || x >= grid.widthCells() || y >= grid.heightCells()) return;
    const TilePoint cell{static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
    world->spawnEffect(kind, true, cell);
}

bool ConsoleLiveGame::effectKindKnown(std::int32_t kind) const {
    return missilegfx::validKind(kind);
}

bool ConsoleLiveGame::saveHero() {
    return saves().saveCharacter(hero(), false);
}

// Asks the same save manager that saveHero used, so call it straight after a failed save.
SaveProblem ConsoleLiveGame::saveFailure() const {
    return saves().problem();
}

bool ConsoleLiveGame::loadHero() {
    // The save manager checks both files whole before it writes a byte into the hero, so a
    // failed load leaves the hero as he was.
    if (!saves().loadCharacter(hero(), false)) return false;
    // Only a successful load gets here, as the options to apply come with it. Without a host the
    // load still counts as done.
    if (GameHost* host = GameHost::current()) host->applyLoadedOptions();
    return true;
}

void ConsoleLiveGame::resetAttributePoints() {
    hero().stats.resetAttributes();
}
