// The level services of the running program: the panels, sounds, movies, the screen shake, the
// level renderer's animation, tile sheets and palettes, the entity factory and the monster
// graphics.
#include "app/wiring/GameLevelServices.h"

#include "actors/ActorKinds.h"
#include "actors/MonsterTables.h"
#include "actors/ObjectServices.h"
#include "app/wiring/GameAbilityTables.h"
#include "app/wiring/GameItemServices.h"
#include "app/wiring/GameMonsterServices.h"
#include "app/wiring/GameQuestEffects.h"
#include "app/wiring/GameTownerServices.h"
#include "app/wiring/GameWorldServices.h"
#include "app/wiring/HeroCastingView.h"
#include "audio/SoundSet.h"
#include "combat/ActionManager.h"
#include "combat/HeroAbilities.h"
#include "combat/PlayerCaster.h"
#include "gfx/ImageLoader.h"
#include "gfx/RenderContext.h"
#include "hero/HeroScreenPort.h"
#include "hero/Player.h"
#include "items/ItemClassMakers.h"
#include "items/ItemKinds.h"
#include "ports/GameHost.h"
#include "ports/GameInPlay.h"
#include "ports/GameOptions.h"
#include "ports/ManagerPorts.h"
#include "render/RenderManager.h"
#include "saves/ProgressTable.h"
#include "ui/PanelManager.h"
#include "world/Level.h"
#include "world/World.h"
#include "world/assets/ResourceManager.h"

namespace {

// The hero's death switches the docked panels off until he is raised.
class HeroPanels : public HeroScreenPort {
  public:
    void setPanelsEnabled(bool enabled) override {
        PanelManager::instance().panelsEnabled = enabled;
    }
};

}  // namespace

GameLevelServices::GameLevelServices() {
    actors::registerKinds(factory_);
    items::registerKinds(factory_);
    ItemServices::install(&GameItemServices::instance());
    // The loot makes scrolls and spell books as well as its own classes.
    ItemMakers::install(&ItemClassMakers::instance());
    // The quest log's steps sound and drop their rewards through the program's managers.
    QuestLogEffects::install(&GameQuestEffects::instance());
    // The hero's stats and actions read the skill and spell tables of the combat code.
    GameAbilityTables::installForTheHero();
    // The hero clears and counts down the cooldowns of the one action manager of the run, and
    // casts, uses skills and shoots through it as its caster.
    Player& hero = Player::instance();
    static PlayerCaster heroCaster(hero.stats, &hero);
    ActionManager& actions = ActionManager::instance();
    actions.setHeroCaster(&heroCaster);
    // His spells and skills act in the level through the handlers of the combat code.
    // They are made for the manager of the moment: a new run makes a new manager.
    static HeroCastingView castingHero(hero);
    static std::unique_ptr<HeroAbilities> heroAbilities;
    heroAbilities = std::make_unique<HeroAbilities>(actions, castingHero);
    actions.setHandlers(heroAbilities.get());
    ActionManagerPort::install(&actions);
    static HeroPanels heroPanels;
    HeroScreenPort::install(&heroPanels);
    TownerServices::install(&GameTownerServices::instance());
    // Monsters drop their loot, speak and launch their enchantments' missiles in the level.
    MonsterServices::install(&GameMonsterServices::instance());
    // Shrines show their message on the game screen; the stash and the waypoint open panels.
    ObjectServices::PanelHooks objectPanels;
    objectPanels.showMessage = [](const std::string& text, std::int32_t durationMs) {
        PanelManager::instance().showMessage(text, durationMs, 0);
    };
    objectPanels.togglePanel = [](std::int32_t id) { PanelManager::instance().togglePanel(id); };
    objectPanels.leftPanelId = [] { return PanelManager::instance().leftPanelId(); };
    objectPanels.rightPanelId = [] { return PanelManager::instance().rightPanelId(); };
    ObjectServices::setPanelHooks(objectPanels);
}

std::unique_ptr<WorldServices> GameLevelServices::makeWorldServices(Level& level) {
    return std::make_unique<GameWorldServices>(level);
}

namespace {

// How many steps the level palette's water or lava colours take in a cycle, by dungeon type
// 1 to 4.
constexpr std::int32_t kCycleCounts[] = {1, 8, 31, 26};

// The rendering context takes the palette the tileset made current as its level palette,
// with the colour cycling of the level's type.
void takeLevelPalette(int dungeonType) {
    GameHost* host = GameHost::current();
    ScreenPort* screen = host ? host->screen() : nullptr;
    if (!screen || !ImageLoader::exists()) return;
    screen->cyclePalette();
    const std::string file = ImageLoader::instance().paletteName();
    if (!file.empty()) screen->setPalette(file);
    if (dungeonType < 1 || dungeonType > 4) return;
    screen->cyclePalette();
    if (RenderContext* context = screen->context()) {
        context->cycle().cycleStart = 1;
        context->cycle().cycleCount = kCycleCounts[dungeonType - 1];
    }
}

}  // namespace

void GameLevelServices::onLevelLoad(Level& level) {
    // Entering the town gives the town people something new to talk about.
    PanelManager::instance().onLevelLoad(level.number);
}

void GameLevelServices::attachActions(Level& level) {
    ActionManager::instance().attachLevel(level);
}

void GameLevelServices::detachActions() {
    if (ActionManager* actions = singletons::Holder<ActionManager>::existing())
        actions->detachLevel();
}

void GameLevelServices::stopInterfaceSounds() {
    SoundSet::globalInstance().stopAll();
}

void GameLevelServices::enableInterfaceActions() {}

void GameLevelServices::playMovieSequence(std::int32_t sequence) {
    if (GameHost* host = GameHost::current()) host->playMovieSequence(sequence);
}

void GameLevelServices::playSound(std::int32_t sound, float pitch) {
    GameHost* host = GameHost::current();
    if (MixerPort* mixer = host ? host->mixer() : nullptr) mixer->playInterfaceSound(sound, pitch);
}

void GameLevelServices::startScreenShake(std::int32_t amplitude, float decay) {
    GameHost* host = GameHost::current();
    if (!host || !host->options().screenShake) return;
    ScreenPort* screen = host->screen();
    if (screen) screen->startShake(static_cast<float>(amplitude), decay);
}

void GameLevelServices::advanceAnimation(std::int32_t value) {
    if (RenderManager* manager = RenderManager::existing()) manager->advanceLevelAnimation(value);
}

void GameLevelServices::startProgressTimer(std::int32_t key, std::int32_t max) {
    GameInPlay* game = GameInPlay::current();
    if (!game) return;
    ProgressTable& progress = game->progress();
    if (progress.fraction(key) <= 0.0f) progress.set({key, 0, max});
}

void GameLevelServices::openLevelPortal(World& world, std::int32_t id) {
    world.openPortal(id);
}

void* GameLevelServices::loadTileset(std::uint32_t dungeonType, std::int32_t paletteVariant) {
    ResourceManager& resources = ResourceManager::instance();
    const int type = static_cast<int>(dungeonType);
    resources.loadTilesetTexture(type, paletteVariant);
    TileSheets* sheets = resources.getTilesetTexture(type, paletteVariant);
    takeLevelPalette(type);
    return sheets;
}

void* GameLevelServices::loadBlockTexture(std::int32_t mode, std::uint32_t firstType,
                                          std::uint32_t secondType, std::int32_t firstVariant,
                                          std::int32_t secondVariant, std::uint8_t checkerboard) {
    // The level asks by types first; the tileset takes each type with its variant.
    ResourceManager& resources = ResourceManager::instance();
    const int first = static_cast<int>(firstType);
    const int second = static_cast<int>(secondType);
    const bool thinned = checkerboard != 0;
    resources.loadBlockTexture(mode, first, firstVariant, second, secondVariant, thinned);
    return resources.getBlockTexture(mode, first, firstVariant, second, secondVariant, thinned);
}

void GameLevelServices::restoreBasePalette() {
    // The tileset made the level's palette current for its pages.
    if (ImageLoader::exists()) ImageLoader::instance().resetPalette();
}

void GameLevelServices::loadMonsterGraphics(std::int32_t type) {
    const actors::MonsterType& row = actors::monsterType(type);
    const int kind = row.graphicsId;
    const int translation = row.colourTranslation;
    ResourceManager& resources = ResourceManager::instance();
    if (!resources.hasMonsterGraphics(kind)) resources.loadMonsterGraphics(kind);
    if (!resources.hasMonsterColourVariant(kind, translation)) {
        resources.loadMonsterColourVariant(kind, translation);
    }
}
