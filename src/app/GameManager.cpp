// The game's state machine, level requests, exit actions and level builders.
#include "app/GameManager.h"

#include <cmath>
#include <ctime>
#include <utility>
#include <vector>

#include "app/LevelRules.h"
#include "app/MenuController.h"
#include "app/wiring/GameAbilityTables.h"
#include "app/wiring/GameItemServices.h"
#include "app/wiring/HeroInventoryHost.h"
#include "common/Log.h"
#include "common/LogicTime.h"
#include "common/Random.h"
#include "common/RandomHelpers.h"
#include "common/Singletons.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "hero/shop/ShopManager.h"
#include "items/LootManager.h"
#include "panels/HeroItemStacks.h"
#include "ports/GameHost.h"
#include "ports/GameOptions.h"
#include "ports/ManagerPorts.h"
#include "saves/ItemRegistry.h"
#include "saves/SaveManager.h"
#include "ui/Console.h"
#include "ui/GameItemPopupSource.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "world/TownPortalManager.h"

static_assert(GameManager::ToHeroSelection == GameExit::kToHeroSelection &&
                  GameManager::EndingMovies == GameExit::kEndingMovies &&
                  GameManager::Quit == GameExit::kQuit &&
                  GameManager::ReviveInTown == GameExit::kReviveInTown,
              "the panels ask for the game's own exit actions");

namespace {

constexpr std::int32_t kTownLevel = 0;
// Why a level was not entered, told over the town.
const char* const kNotInGameNotice = "THE LEVEL CANNOT BE ENTERED: IT IS NOT PART OF THIS GAME.";
const char* const kDamagedNoticeStart =
    "THE LEVEL CANNOT BE ENTERED: ITS GAME DATA IS DAMAGED OR MISSING (";
const char* const kNotBuiltNotice =
    "THE LEVEL CANNOT BE ENTERED: IT COULD NOT BE BUILT. THE LOG FILE SAYS WHY.";
constexpr std::int32_t kLevelRefusedNoticeMs = 8000;
// A hero whose save failed plays on: the message box says so over whatever popup was open.
constexpr std::int32_t kUnsavedNoticeMs = 10000;
const char* const kUnsavedNoticeEnd = ". THE GAME GOES ON UNSAVED; THE LOG FILE NAMES THE FILE.";
// After the save files' own words of what went wrong.
const char* const kUnsavedReasonEnd = " THE GAME GOES ON UNSAVED.";
// A way out of the game whose save failed: the game goes on once, and the message box says what
// is lost and how to leave all the same, long enough to be read.
constexpr std::int32_t kQuitRefusedNoticeMs = 30000;
const char* const kQuitUnsaved = "THE HERO COULD NOT BE SAVED";
const char* const kQuitNoReason = ". THE LOG FILE NAMES THE FILE.";
// Each way out in the words of its refusal: the log's when the game is kept on and when it is left
// unsaved after all, and the end of the message box (after what was not saved and why).
struct WayOut {
    const char* keptOn;
    const char* leftUnsaved;
    const char* boxEnd;
};
const WayOut kProgramEnds = {
    "the program does not end until the player leaves again.",
    "the program ends unsaved, as the message box said it would.",
    " WHAT WAS PLAYED SINCE THE LAST SAVE IS NOT SAVED, SO THE GAME GOES ON. EXIT GAME OR CLOSE "
    "THE WINDOW AGAIN TO LEAVE ALL THE SAME: WHAT IS STILL UNSAVED THEN IS LOST."};
const WayOut kToHeroList = {
    "the game is not left for the hero list until the player leaves again.",
    "the game is left for the hero list unsaved, as the message box said it would.",
    " WHAT WAS PLAYED SINCE THE LAST SAVE IS NOT SAVED, SO THE GAME GOES ON. CHOOSE NEW GAME "
    "AGAIN TO LEAVE FOR THE HERO LIST ALL THE SAME: WHAT IS STILL UNSAVED THEN IS LOST."};
// The way to the ending is not offered twice: the game menu leaves the game instead.
const WayOut kToEnding = {
    "the game does not end for the ending until the player leaves again.",
    "the game ends unsaved for the ending, as the message box said it would.",
    " WHAT WAS PLAYED SINCE THE LAST SAVE IS NOT SAVED, SO THE GAME GOES ON AND THE ENDING IS NOT "
    "SHOWN. NEW GAME OR EXIT GAME IN THE GAME MENU LEAVES IT ALL THE SAME: WHAT IS STILL UNSAVED "
    "THEN IS LOST."};

const WayOut& wayOut(std::int32_t exitAction) {
    return exitAction == GameManager::ToHeroSelection ? kToHeroList
           : exitAction == GameManager::EndingMovies  ? kToEnding
                                                      : kProgramEnds;
}
constexpr std::int32_t kObserverLeaveKind = 5;

ViewPort* view() {
    GameHost* host = GameHost::current();
    return host ? host->view() : nullptr;
}

MixerPort* mixer() {
    GameHost* host = GameHost::current();
    return host ? host->mixer() : nullptr;
}

LevelBuilders* builders() {
    GameHost* host = GameHost::current();
    return host ? host->levelBuilders() : nullptr;
}

void setTint(std::int32_t mode) {
    if (GameHost* host = GameHost::current()) host->setTintMode(mode);
}

void muteInterfaceSounds(bool muted) {
    if (MixerPort* m = mixer()) m->setInterfaceMuted(muted);
}

// What the message box says, in the log as well.
void showNotice(const std::string& told, std::int32_t durationMs) {
    Log::writeLine("APP: GameManager: the message box says: " + told);
    PanelManager::instance().showMessage(told, durationMs, 0);
}

// The game menu whose way out was refused goes: the game goes on under the message box.
void closeGameMenu() {
    PanelManager* panels = PanelManager::existing();
    std::int32_t centre = 0;
    if (panels && panels->centrePanelId(centre) && centre == kGameMenuPanel) {
        panels->togglePanel(kGameMenuPanel);
    }
}

}  // namespace

GameManager& GameManager::instance() {
    return singletons::Holder<GameManager>::instance();
}
GameManager* GameManager::existing() {
    return singletons::Holder<GameManager>::existing();
}

GameManager::GameManager() : hero_(Player::instance()) {
    // The hero's saves go to the save files.
    HeroSaver::install(&SaveManager::instance());
    // A hero's set-up reads the skill table for its first class skill, and the starting kit
    // the spell table for the charges of the sorceror's staff: both before the first level.
    GameAbilityTables::installForTheHero();
    ItemServices::install(&GameItemServices::instance());
    // What the hero carries reaches the hero, the cursor, the docks and the ground.
    HeroInventoryHost::installForTheHero();
    HeroItemStacks::installForThePanels();
    // The pointer resting on an item shows its popup.
    GameItemPopupSource::installForTheGame();
    GameExit::install(this);
    GameInPlay::install(this);
    reset();
}

GameManager::~GameManager() {
    if (GameExit::current() == this) GameExit::install(nullptr);
    if (GameInPlay::current() == this) GameInPlay::install(nullptr);
    // The hero must not keep pointing into a level that goes with this game.
    if (hero_.level) hero_.leaveLevel();
}

PlayLevel* GameManager::builtLevel(std::int32_t level) const {
    auto it = levels_.find(level);
    return it == levels_.end() ? nullptr : it->second.get();
}

void GameManager::reset() {
    // Each level unloads itself when it is deleted; nothing may keep pointing at one.
    current_ = nullptr;
    if (hero_.level) hero_.leaveLevel();
    if (PlayerController* controller = PlayerController::existing()) controller->bindLevel(nullptr);
    if (TownPortalManager* portals = TownPortalManager::existing()) portals->forgetLevels();
    levels_.clear();

    state = OutOfGame;
    difficulty = 0;
    currentLevelNumber = 0;
    exitDelay = 0;
    exitTimer = 0;
    pendingLevel = kNoLevel;
    seed = 0;
    transitionShown = false;
    monsterPower = 0;
    unsavedExitTold_ = unsavedBoxTold_ = false;

    if (ViewPort* v = view()) v->createRenderManager();

    std::vector<std::int32_t> bag;
    for (std::int32_t value : {1, 2, 3}) pushShuffled(bag, value);
    for (std::int32_t& field : permutation) {
        field = bag.back();
        bag.pop_back();
    }
    ItemRegistry::instance().clear();
    progress_.clear();
}

namespace {

// The uniques and set pieces dropped belong to the game that starts with a hero's set-up, before
// a saved hero's own are loaded at its first save.
void setUpHero(Player& hero, const std::string& name, Player::Code code) {
    hero.setUp(name, code);
    LootManager& loot = LootManager::instance();
    loot.droppedUniques.clear();
    loot.droppedSetItems.clear();
}

// The controller's reset let go of the last hero's entries: the slots take this hero's, before
// the starting kit puts a charged item in hand and binds it.
void bindQuickSlots(Player& hero) {
    PlayerController::instance().quickSlots.bind(&hero.stats);
}

}  // namespace

bool GameManager::startNewHero(std::int32_t slot, std::int32_t classIndex,
                               const std::string& name) {
    bool known = classIndex >= 0 && classIndex <= 5;
    std::int32_t code = known ? classIndex + 1 : 3;
    setUpHero(hero_, name, {code, slot});
    if (GameHost* host = GameHost::current()) host->onNewGame();
    bindQuickSlots(hero_);
    hero_.giveStartingItems();
    // The new hero is on disk from its first moment, with its starting items, whether or not
    // its town can be entered; after the container's reset, so that the fresh quick slots go
    // into the file.
    hero_.save();
    PanelManager::instance().showHelp();
    return true;
}

bool GameManager::startSavedHero(std::int32_t slot, std::int32_t classIndex) {
    bool known = classIndex >= 0 && classIndex <= 5;
    std::int32_t code = known ? classIndex + 7 : 9;
    setUpHero(hero_, "LOAD", {code, slot});
    if (GameHost* host = GameHost::current()) host->onNewGame();
    bindQuickSlots(hero_);
    return true;
}

void GameManager::requestLevel(std::int32_t level, std::int32_t arrival, std::int32_t extra,
                               std::int32_t move, std::uint32_t levelSeed) {
    pendingLevel = level;
    arrivalKind = arrival;
    extraValue = extra;
    moveKind = move;
    seed = levelSeed;
}

void GameManager::requestFirstLevel() {
    requestLevel(kTownLevel, kArrivalNewGame, 0, 0, 0);
}

bool GameManager::takeTownRefusal() {
    const bool refused = townRefused_;
    townRefused_ = false;
    return refused;
}

std::int32_t GameManager::loreBookAt(std::int32_t position) const {
    if (position < 0 || position >= static_cast<std::int32_t>(permutation.size())) return 0;
    return permutation[static_cast<std::size_t>(position)];
}

void GameManager::requestExit(std::int32_t action, std::int32_t delayMs) {
    exitAction = action;
    exitDelay = delayMs;
    exitTimer = 0;
}

bool GameManager::partOfTheGame(std::int32_t level) const {
    LevelBuilders* b = builders();
    if (!b) return true;
    levelrules::Builder builder = levelrules::builderFor(level);
    if (builder.kind == levelrules::Builder::Random)
        return b->hasRandomBuilder(builder.randomIndex);
    return builder.kind == levelrules::Builder::Fixed && b->hasFixedBuilder(level);
}

LevelBuild GameManager::createLevel(std::int32_t level) {
    LevelBuild built;
    LevelBuilders* b = builders();
    if (!b) return built;
    levelrules::Builder builder = levelrules::builderFor(level);
    if (builder.kind == levelrules::Builder::Random) {
        built = b->buildRandom(builder.randomIndex, level, difficulty);
    } else if (builder.kind == levelrules::Builder::Fixed) {
        built = b->buildFixed(level, difficulty);
        // Nothing stays cached between builds.
        b->clearFixedCache();
    }
    if (built.level && level == kTownLevel) b->bindTownPortals(*built.level);
    return built;
}

void GameManager::refuseEntry(std::int32_t level, Refusal why, const std::string& refusedFile) {
    pendingLevel = kNoLevel;
    transitionShown = false;
    if (level != kTownLevel) {
        const bool notInGame = why == Refusal::NotInGame;
        Log::writeLine("APP: GameManager: level " + std::to_string(level) +
                       (notInGame ? " is not part of this game" : " cannot be built") +
                       ", returning to town.");
        enterLevel(kTownLevel, kArrivalNewGame, 0, 0);
        // Shown over the town once it has loaded.
        const std::string notice = notInGame             ? std::string(kNotInGameNotice)
                                   : refusedFile.empty() ? std::string(kNotBuiltNotice)
                                                         : kDamagedNoticeStart + refusedFile + ").";
        PanelManager::instance().showMessage(notice, kLevelRefusedNoticeMs, 0);
        return;
    }
    Log::writeLine("APP: GameManager: the town cannot be built, back to hero selection.");
    townRefused_ = true;
    // The transition already shows the loading picture: the view goes back to the menus.
    if (ViewPort* v = view()) v->clearLevel();
    state = OutOfGame;
    MenuController::instance().showScreen(MenuController::kHeroSelection);
}

void GameManager::enterLevel(std::int32_t level, std::int32_t arrival, std::int32_t move,
                             std::uint32_t levelSeed) {
    PlayerController& controller = PlayerController::instance();
    ShopManager::instance();
    LootManager::instance().difficulty = difficulty;
    Log::writeLine("APP: GameManager: level " + std::to_string(level) + " on difficulty " +
                   std::to_string(difficulty) + ".");

    // A level of this game is reused as it was left; a new one is built from its own seed.
    // The build comes first, so that a level that cannot be built changes nothing.
    if (!builtLevel(level)) {
        if (!partOfTheGame(level)) {
            refuseEntry(level, Refusal::NotInGame);
            return;
        }
        seed = levelSeed != 0 ? levelSeed : static_cast<std::uint32_t>(std::time(nullptr));
        crt::srand(seed);
        Log::writeLine("LEVEL: level " + std::to_string(level) + " is built from seed " +
                       std::to_string(seed) + ".");
        LevelBuild built = createLevel(level);
        if (!built.level) {
            refuseEntry(level, Refusal::NotBuilt, built.refusedFile);
            return;
        }
        levels_[level] = std::move(built.level);
    }

    if (!transitionShown) {
        if (ViewPort* v = view()) v->startTransition(currentLevelNumber, level, move);
    }
    state = Loading;
    currentLevelNumber = level;
    GameHost* host = GameHost::current();
    if (host) host->setInterfacePass(true);

    current_ = builtLevel(level);
    current_->beginLoading(level, hero_, seed);
    // The world's effect spawner follows the option while the level is in play.
    GameOptions& options = GameOptions::instance();
    options.levelInPlay = true;
    options.worldEffects = options.monsterOnHitEffects;

    arrivalCell = current_->findTransitionCell(arrival);
    // A saved hero is loaded at his first entry.
    hero_.enterLevel(current_, arrivalCell);
    if (GameHost* host = GameHost::current()) host->applyLoadedOptions();

    if (level == kTownLevel) {
        ShopManager& shops = ShopManager::instance();
        shops.restockBoy();
        shops.restockBlacksmith();
        shops.restockWitch();
        shops.restockHealer();
        shops.restockTrader();
    }

    levelrules::FirstStep step = levelrules::firstStep(level, arrival);
    if (step.kind == levelrules::FirstStep::Portal) {
        if (LevelBuilders* b = builders()) b->closeTownPortal(hero_.entityId);
    }
    if (step.kind != levelrules::FirstStep::None) {
        hero_.queueWalkAndSpeak(step.direction, levelrules::entrySpeech(level));
    }
    controller.bindLevel(current_);

    if (MixerPort* m = mixer(); m && m->enabled()) {
        std::int32_t track = current_->musicTrack();
        if (track == m->currentTrack()) {
            m->playMusicStream();
        } else {
            m->playMusic(track);
        }
    }
    pendingLevel = kNoLevel;
}

void GameManager::leaveGame() {
    leave(true);
}

void GameManager::leave(bool saveHero) {
    hero_.notifyObservers(kObserverLeaveKind, 2);
    hero_.notifyObservers(kObserverLeaveKind, 4);
    if (saveHero) hero_.save();

    // The merchants keep their stock between town visits of one game (a restock only fills
    // free cells); it goes only when the game itself is left.
    if (exitLeavesTheGame()) ShopManager::instance().clearAllStock();

    if (state == OutOfGame) return;
    if (ViewPort* v = view()) v->clearLevel();
    state = OutOfGame;
    hero_.leaveLevel();
    hero_.previousCell = hero_.cell;
    hero_.cell = TilePoint{0, 0};
    if (current_) current_->unload();
    current_ = nullptr;
    GameOptions::instance().levelInPlay = false;
    Console::instance().clearLevelFields();
    transitionShown = false;
    if (MixerPort* m = mixer(); m && m->enabled()) m->stopMusicStream();
    setTint(3);
}

bool GameManager::leaveForQuit() {
    if (state == OutOfGame) return true;
    if (!leaveAllowed(Quit)) return false;
    Log::writeLine("APP: GameManager: the program ends, the game is left.");
    exitDelay = 0;
    exitTimer = 0;
    exitAction = Quit;
    leave(false);
    return true;
}

bool GameManager::exitLeavesTheGame() const {
    return exitAction == Quit || (pendingLevel == kNoLevel && exitAction != ReviveInTown);
}

bool GameManager::unsavedExitTold() const {
    return unsavedExitTold_ && hero_.savesDone() == savesWhenTold_;
}

bool GameManager::leaveAllowed(std::int32_t way) {
    if (hero_.save()) return true;
    HeroSaver* saver = HeroSaver::installed();
    // A kept save is put in place at the next start: nothing is lost.
    if (saver && saver->saveKept()) return true;
    const WayOut& words = wayOut(way);
    if (unsavedExitTold()) {
        Log::writeLine(std::string("APP: GameManager: the hero could not be saved; ") +
                       words.leftUnsaved);
        return true;
    }
    unsavedExitTold_ = true;
    savesWhenTold_ = hero_.savesDone();
    Log::writeLine(std::string("APP: GameManager: the hero could not be saved; ") + words.keptOn);
    const std::string reason = saver ? saver->failureNotice() : std::string();
    showNotice(
        kQuitUnsaved + (reason.empty() ? std::string(kQuitNoReason) : ": " + reason) + words.boxEnd,
        kQuitRefusedNoticeMs);
    // Said here in the words of the exit: the failed save's own box does not follow.
    unsavedBoxTold_ = !hero_.unsavedNotice().empty();
    closeGameMenu();
    return false;
}

void GameManager::update() {
    switch (state) {
        case OutOfGame:
            updateOutOfGame();
            break;
        case Playing:
            updatePlaying();
            break;
        case Loading:
            updateLoading();
            break;
        default:
            break;
    }
    if (exitDelay == 0) return;
    exitTimer += logictime::delta();
    if (exitTimer >= exitDelay) runExitAction();
}

void GameManager::updateOutOfGame() {
    if (pendingLevel == kNoLevel) return;
    if (!transitionShown) {
        muteInterfaceSounds(true);
        if (ViewPort* v = view()) v->startTransition(currentLevelNumber, pendingLevel, moveKind);
        transitionShown = true;
        return;
    }
    std::int32_t level = pendingLevel;
    enterLevel(level, arrivalKind, moveKind, seed);
    pendingLevel = kNoLevel;
}

void GameManager::updatePlaying() {
    if (!current_) return;
    // The hero's frame on a map shows a failed save's notice over him once and forgets it; the
    // message box says it too, where the player reads it.
    if (current_->hasHero() && hero_.map() && !hero_.unsavedNotice().empty() &&
        !std::exchange(unsavedBoxTold_, false)) {
        // The save files say what stood in the way of that save, when they know.
        HeroSaver* saver = HeroSaver::installed();
        const std::string reason = saver ? saver->failureNotice() : std::string();
        // A kept save is no unsaved game: its words say when it is put in place.
        const char* end = saver && saver->saveKept() ? "" : kUnsavedReasonEnd;
        const std::string told =
            hero_.unsavedNotice() +
            (reason.empty() ? std::string(kUnsavedNoticeEnd) : ": " + reason + end);
        showNotice(told, kUnsavedNoticeMs);
    }
    if (current_->hasHero()) hero_.update();
    current_->update(hero_.cell);
    progress_.advance(hero_.quests);
}

void GameManager::updateLoading() {
    if (!current_) return;
    std::int32_t progress = current_->loadStep();
    // The view's figure goes through a float and may show one less (29 as 28).
    float part = float(progress) / 100.0f;
    if (ViewPort* v = view())
        v->setLoadingProgress(static_cast<std::int32_t>(100.0 * double(part)));
    if (progress < 100) return;
    muteInterfaceSounds(false);
    if (ViewPort* v = view()) v->changeLevel(*current_);
    state = Playing;
    setTint(3);
    setTint(2);
    current_->setMonsterPower(monsterPower);
}

void GameManager::runExitAction() {
    exitDelay = 0;
    exitTimer = 0;
    // A way out of the game is saved before the hero leaves; when the save failed the faded
    // world comes back, and the game goes on.
    const bool leavesTheGame = exitLeavesTheGame();
    if (leavesTheGame && !leaveAllowed(exitAction)) {
        setTint(2);
        return;
    }
    // A request for a level number that nothing builds is dropped before the hero leaves:
    // the game goes on where it is.
    if (exitAction == ToHeroSelection && pendingLevel != kNoLevel &&
        levelrules::builderFor(pendingLevel).kind == levelrules::Builder::None) {
        Log::writeLine("APP: GameManager: no level " + std::to_string(pendingLevel) +
                       " to go to, request dropped.");
        pendingLevel = kNoLevel;
        setTint(2);
        return;
    }
    if (MixerPort* m = mixer()) {
        m->pauseInterfaceVoice();
        m->setInterfaceMuted(true);
    }
    GameHost* host = GameHost::current();
    switch (exitAction) {
        case ToHeroSelection:
            leave(!leavesTheGame);  // a way out saved above
            if (pendingLevel == kNoLevel) {
                MenuController::instance().showScreen(MenuController::kHeroSelection);
            }
            break;
        case EndingMovies:
            leave(!leavesTheGame);
            if (pendingLevel == kNoLevel && host) {
                std::int32_t sequence = hero_.heroClass == 1 ? 6 : hero_.heroClass == 2 ? 7 : 5;
                host->playMovieSequence(sequence);
            }
            break;
        case Quit:
            leave(false);  // saved above
            if (host) host->requestQuit();
            break;
        case ReviveInTown:
            leaveGame();
            hero_.revive();
            enterLevel(kTownLevel, kArrivalNewGame, 0, 0);
            break;
        default:
            break;
    }
}

void GameManager::setMonsterPower(std::int32_t power) {
    monsterPower = power;
    if (current_) current_->setMonsterPower(power);
}
