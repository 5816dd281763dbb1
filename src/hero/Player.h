// The hero: the one process-wide player character.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/TilePoint.h"
#include "hero/CharacterStats.h"
#include "hero/CraftingStorage.h"
#include "hero/HeroAnimation.h"
#include "hero/ItemGrid.h"
#include "hero/PlayerInventory.h"
#include "hero/PlayerPresence.h"
#include "hero/QuestLog.h"
#include "hero/StatsOwner.h"
#include "hero/TimedEffects.h"
#include "hero/TimedEffectsOwner.h"
#include "hero/WalkStep.h"
#include "hero/WaypointList.h"
#include "world/HitRecord.h"
#include "world/LightMap.h"
#include "world/PlayerCommand.h"

class HeroMap;
class HitTarget;
class PlayLevel;
class PlayerGraphics;
class TileGrid;

// Told of the hero's events (kind, value).
class PlayerObserver {
  public:
    virtual ~PlayerObserver() = default;
    virtual void onPlayerEvent(std::int32_t kind, std::int32_t value) = 0;
};

class Player : private heroanim::AnimationListener, private TimedEffectsOwner, private StatsOwner {
  public:
    static constexpr int kSharedStashPageCount = 10;
    static constexpr int kPrivateStashPageCount = 50;
    static constexpr int kStashPageRows = 10;
    static constexpr int kStashPageColumns = 10;

    static constexpr std::int32_t kDeadState = heroanim::kDeath;
    static constexpr std::int32_t kAutoSaveMs = 30000;
    static constexpr std::int32_t kRegenerationMs = 1000;
    // The frame time the next command starts with when a step ends within a frame.
    static constexpr std::int32_t kStepEndMs = 17;

    // Bits of stateFlags.
    enum StateBit : std::int32_t {
        kInTown = 0x1,
        kInDungeon = 0x2,
        kWalking = 0x4,
        kRecovering = 0x8,
        kLyingDead = 0x40,
        kDoubleSpeedStep = 0x80,
        kCommandsBlocked = 0x100,
    };
    // What the hero is doing (actionKind).
    enum Action : std::int32_t {
        kIdle = 0,
        kWalkAction = 1,
        kMeleeAction = 4,
        kRangedAction = 8,
        kCastAction = 16,
    };
    // The special action under way (specialAction).
    enum Special : std::int32_t {
        kNoSpecial = 0,
        kHitRecoverySpecial = 1,
        kBlockSpecial = 2,
        kDeathSpecial = 4,
        kChargeSpecial = 8,
    };
    // Cell flags the hero sets on the cell it stands on, and the ones that block its path.
    static constexpr std::uint32_t kStandFlag = 0x1;
    static constexpr std::uint32_t kStandCompanionFlag = 0x20;
    static constexpr std::uint32_t kDoorFlag = 0x80;
    // Speech lines of the hero's refusals.
    static constexpr std::int32_t kCannotGetThereSpeech = 43;
    // The cause of a death by the life lost outside a hit.
    static constexpr std::int32_t kDeathByUpdate = 0;

    // Created on first use; every hero takes its entity id from the entity counter.
    static Player& instance();
    // Makes the process's hero anew where the old one was (nothing when none was made yet), so
    // that whatever holds him, as the level services do for the whole run, holds the new one.
    // The tests start each test with a new hero through it.
    static void renewInstance();
    ~Player() override;

    // 0 loaded, 1..6 a new hero of class code - 1, 7..12 a saved hero of class code - 7.
    std::int32_t heroCode = 0;
    std::int32_t slot = -1;
    std::int32_t heroClass = 0;  // 0..5
    std::string name;

    // Saves by the hero code: 0 a full save; 1..6 (a new hero) its own slot claimed and a
    // character-only save; 7..12 its slot selected and loaded. The game's saver sets the hero
    // code to 0 afterwards. False when nothing could be saved or loaded, which the log and the
    // screen are told.
    bool save();
    // A new hero's class's starting items. Given once, where a new hero is made: after his
    // set-up (and the game's, which binds his quick slots), before his first save writes them.
    virtual void giveStartingItems();

    struct Code {
        std::int32_t heroCode;
        std::int32_t slot;
    };
    // A fresh hero: codes 1..6 a new hero of class code - 1, 7..12 a saved hero of class
    // code - 7 whose data comes from its slot at the first save.
    void setUp(const std::string& heroName, Code code);
    // Binds the hero to the level on the arrival cell: its map, its graphics, its standing
    // state; then saves it.
    void enterLevel(PlayLevel* level, TilePoint arrival);
    // Lets go of the level, its cell flags and its graphics; the queue is emptied.
    void leaveLevel();
    // Once per playing tick with the frame's logic time: autosave, chill, regeneration,
    // command block, the command step, the animation, cooldowns and the death check.
    void update();

    void addObserver(PlayerObserver* observer);
    void removeObserver(PlayerObserver* observer);
    void notifyObservers(std::int32_t kind, std::int32_t value);

    // A walk of one cell in a stepPoint direction, then the speech line (-1: none).
    void queueWalkAndSpeak(std::int32_t direction, std::int32_t speechId);
    // The revival in town: life restored, death state and command queue cleared.
    void revive();
    bool isAlive() const { return animationMode != kDeadState; }
    // Puts the hero on a cell, its pixel position on the cell, the listener and the camera
    // there.
    void placeAt(TilePoint cell);
    // A spell or an object moves the hero: only onto a cell of the level free for the mask,
    // where he stands with his queue empty and his sight renewed. False, and nothing changes,
    // for any other cell.
    bool placeAt(TilePoint cell, std::uint32_t mask);
    // Onto a cell free for walking within 10 of the cell, searched outward from the hero.
    bool moveNear(TilePoint cell);
    // The camera on the hero: the hero stands 64 pixels above the canvas centre.
    void centreCamera();

    // Plays the hero's speech line; with once set, a line played before stays silent.
    void playSpeechOnce(std::int32_t speechId, bool once);
    void clearPlayedSpeech() { playedSpeech_.clear(); }
    // The notice of a failed save or load the screen has not shown yet; empty when none.
    const std::string& unsavedNotice() const { return unsavedNotice_; }
    // Life or mana drawn from a hit the hero dealt: all of it when full, else the steal
    // percent of it; nothing once dead.
    void gainLifeFromHit(double amount, bool full);
    void gainManaFromHit(double amount, bool full);

    // ---- life and mana (PlayerHits.cpp) ----
    // Nothing changes in the death mode; never above the maxima.
    void addLife(double amount);
    void addMana(double amount);
    // Filled up, with the interface's sound (19 life, 16 mana) whether or not anything changed.
    void restoreLife();
    void restoreMana();
    // Identifies one carried item; a worn one comes off and goes on again, so its magic counts
    // from now on (or stays off when the hero no longer meets its requirements).
    void identifyItem(ITM_BASE& item);
    // Raises life by that many percent of maximum life.
    void restoreLifePercent(std::int32_t percent) override;
    // What casting and skills cost: mana may fall below 0, life is the death check's.
    void spendMana(double cost);
    void loseLife(double cost);
    // A town person takes a quest item: the item of that entity id leaves the backpack, the
    // equipment or the belt and is destroyed; false when the hero does not carry it.
    bool handOverItem(std::int32_t itemId);

    // ---- hits and death (PlayerHits.cpp, PlayerDeath.cpp) ----
    // A hit handed to the hero: false when ignored, blocked or met an immunity; true otherwise
    // (misses and heals too).
    bool takeHit(const HitRecord& hit);
    void die(std::int32_t cause);
    // Raises a hero lying dead on a free cell, with full life when asked; true when raised.
    bool raise(bool full);
    // Refused while a block or the death runs.
    void setSpecialAction(std::int32_t kind);
    void chill(const HitRecord& hit);
    void block();
    void hitRecovery(TilePoint attackerCell);
    void knockBack(TilePoint attackerCell);
    void counterAttack(HitTarget& attacker);
    // The chance in percent that a hit of the record lands on the hero.
    std::int32_t hitChance(const HitRecord& hit, std::int32_t distance) const;
    // The hero as a hit target: its level (HitTarget position 2).
    std::int32_t heroLevel() const { return stats.level(); }

    // ---- attacks and casts (PlayerAttack.cpp) ----
    // A direct attack's record from the hero with the damage kind; the rolls are the callers'.
    HitRecord weaponHit(std::uint32_t damageKind);
    HitRecord buildMeleeHit();
    HitRecord buildRangedHit();
    // The four elemental hits of the equipment that follow a blow or shot, in the order fire,
    // lightning, magic, cold; a cleared record for an element without damage.
    std::array<HitRecord, 4> buildElementalHits(const HitRecord& main) const;
    void meleeAttack(bool first);
    void shoot();
    void performCast();
    // Ends the hiding effect 19; unless kept, its after-effect 20 follows.
    void breakEffect19(bool keep);
    bool hasEffect8() const { return effects.stackCount(8) != 0; }
    bool hasEffect10() const { return effects.stackCount(10) != 0; }
    bool damageAllToMana() const { return stats.total(CharacterStats::DamageToMana) >= 100; }
    // The duration in ms of a mode's animation at a speed, as the character panel shows it.
    std::int32_t attackDuration(std::int32_t mode, double speed) const;

    // ---- timed effects, outcomes and kills (PlayerEffects.cpp, PlayerOutcomes.cpp) ----
    void applyEffectById(std::int32_t id);
    void applyHitEffect(std::int32_t amount, std::int32_t id, std::int32_t durationMs);
    // Counts the kill and adds its experience; the gain (0 while dead).
    std::int32_t gainKillExperience(std::int32_t type, std::int32_t monsterLevel,
                                    std::int32_t baseExperience);
    // What a barrel, shrine or chest does to the hero (outcome 0..25).
    void applyObjectOutcome(TilePoint at, std::int32_t outcome);
    // The fountain of an object type (9, 41, 46, 57).
    void drinkFromFountain(std::int32_t objectType);

    // ---- commands and movement ----
    // Appends a command by the queue's rules; dropped while commands are blocked.
    void queueCommand(const PlayerCommand& command);
    // Replaces the queue with a path (unless commands are blocked or a charge runs).
    void replaceCommands(const std::deque<PlayerCommand>& path);
    // Continues the step or action under way or takes the next command.
    void stepCommands(std::int32_t frameMs);
    // The standing state of a level entry: town or dungeon stand, snapped to the cell.
    void resetActionState();
    void finishStep();
    void snapToCell();
    void setAction(std::int32_t kind);
    void setAnimationMode(std::int32_t mode);
    // Turns while neither busy nor in a special action; false otherwise.
    bool setDirection(std::int32_t newDirection);
    // The options panel's next town walk increase: the next whole step of 20 percent, and 0
    // after 100 (0, 20, 40, 60, 80, 100, 0); the new value.
    std::int32_t cycleTownWalkIncrease();
    // The map the hero acts on; a level entry binds the level's own.
    void bindMap(HeroMap* map) { map_ = map; }
    HeroMap* map() const { return map_; }
    bool inTown() const { return (stateFlags & kInTown) != 0; }
    bool commandsBlocked() const { return (stateFlags & kCommandsBlocked) != 0; }
    bool charging() const { return specialAction == kChargeSpecial; }

    // ---- monster forms (PlayerForms.cpp) ----
    // Puts on monster form 0..38, its pictures drawn in the appearance's colours; refused (false)
    // while a form is worn unless forced, and when the form's pictures cannot be read. Any other
    // form gives the hero its own look back.
    bool setMonsterForm(std::int32_t form, std::int32_t appearance, bool force);
    bool hasMonsterForm() const { return monsterForm >= 0; }
    // A form whose monster strikes twice in one attack: at its quarter and three-quarter frames.
    bool twoBlowForm() const;
    // The colour mix the hero is drawn in: the form's appearance, else its class's own.
    std::int32_t drawnAppearance() const;

    // ---- animation ----
    void advanceAnimation(std::int32_t frameMs);
    // Reads the modes' frame counts and times afresh from the hero's pictures (or its form's)
    // and recomputes the current mode's timing from its first frame.
    void updateAnimationLength();
    // The frame count of a mode in the hero's pictures (0 without).
    std::int32_t modeFrameCount(std::int32_t mode) const;

    // What the character file and the shared stash file hold of the hero.
    CharacterStats stats;
    QuestLog quests;
    WaypointList waypoints;
    PlayerInventory inventory;
    // Set up afresh with the hero; never saved.
    TimedEffects effects{this, &stats};
    // Infravision: monsters out of the hero's sight are shown dimmed.
    bool senseMonsters = false;
    // The HUD's level-up notice: free attribute points wait.
    bool levelUpNotice = false;
    CraftingStorage crafting;
    std::vector<ItemGrid> sharedStash = stashPages(kSharedStashPageCount);
    std::vector<ItemGrid> privateStash = stashPages(kPrivateStashPageCount);
    std::int16_t townWalkIncrease = 0;  // percent, 0..100

    std::int32_t entityId = 0;
    PlayLevel* level = nullptr;
    TilePoint cell;
    TilePoint previousCell;
    TilePoint stepTarget;     // the cell of the step or charge under way
    std::int32_t pixelX = 0;  // its cell's screen position + (32, 16)
    std::int32_t pixelY = 0;
    std::int32_t direction = 0;
    std::int32_t facing = 0;
    std::int32_t animationMode = heroanim::kStand;  // 10: dead
    bool dead = false;
    bool revived = false;
    std::int32_t deathTimer = 0;
    std::int32_t chillTimer = 0;  // a chill slows the hero by slowFactor while it runs
    double slowFactor = 1.0;
    std::int32_t monsterForm = -1;    // 0..38 while a monster form is worn
    std::int32_t appearanceId = 109;  // the form's colour mix; 109 without a form
    std::int32_t movementMode = 0;
    std::int32_t movementStep = 0;
    std::int32_t saveTimer = 0;
    std::int32_t regenTimer = 0;
    std::int32_t commandBlockTime = 0;
    std::deque<PlayerCommand> commands;
    PlayerCommand currentCommand;

    // The step machine's state.
    std::int32_t stateFlags = 0;
    std::int32_t actionKind = kIdle;
    std::int32_t specialAction = kNoSpecial;
    bool busy = false;
    bool inSpecialAction = false;
    // The attack or cast under way: a spell id, or a skill id plus kSkillAbilityCode.
    std::int32_t pendingAbility = 0;
    static constexpr std::int32_t kSkillAbilityCode = 100;
    TilePoint pendingCell;  // where it is aimed
    double pendingCost = 0;
    std::int32_t pendingType = 0;  // its ability type: a scroll is used up once cast
    bool pendingDone = false;
    EntityRef chargeTarget{0, -1, false};  // the entity a charge follows
    std::int32_t chargeSteps = 0;          // the cells charged so far
    float walkSpeed = 0.14f;
    double attackSpeed = 0;
    double castSpeed = 0;
    double hitSpeed = 0;
    double blockSpeed = 0;
    walkstep::WalkStep walk;

    // The animation under way.
    heroanim::AnimationClock clock;
    std::int32_t frameTime = heroanim::kMinimumFrameMs;
    std::int32_t animationLength = 0;
    // The hero's animation set in the resource manager's slot; -1 and null when it has none.
    std::int32_t graphicsSlot = -1;
    PlayerGraphics* graphics = nullptr;

    // The hero's own light, in a moving-light slot of the level while it stands on one.
    LightSource light;
    std::int32_t lightSlot = -1;

    // The grid of the level the hero stands on, while bound to one.
    TileGrid* grid = nullptr;
    // The hero on the map: drawn, picked and hit through these.
    PlayerPresence presence{*this};

  protected:
    Player();

  private:
    static std::vector<ItemGrid> stashPages(int count);
    void regenerate();
    void takeGraphics(bool dungeon);
    void releaseGraphics();
    // The frame counts and times of the modes, from the pictures or the form worn.
    void readModeTimings();
    // False when the command was refused: the frame ends without repeating the held click.
    bool runCommand(const PlayerCommand& command);
    // False when the cell is taken (the queue is emptied then).
    bool startWalk();
    void walkStep(std::int32_t frameMs);
    // False in the town, where the hero does not fight.
    bool startAttack(std::int32_t action);
    // The charge (PlayerCharge.cpp): starts toward the command's cell unless it is within a
    // cell; each step heads for the followed target's cell, around what stands in the way.
    // False when no step was started.
    bool startCharge(const PlayerCommand& command);
    bool chargeStep();
    // The charge is over; a foe on the cell it headed into takes the charge blow.
    bool endCharge(TilePoint headedInto);
    // A target on the cell other than a hero.
    bool holdsFoe(TilePoint at);
    // False when refused (cooling down, too dear, the wrong weapon), with the hero's speech.
    bool startCast(const PlayerCommand& command);
    // The cast mode and sound of the pending ability; an instant one takes effect at once.
    void startCastAnimation();
    // The controller repeats a held click whenever the hero comes to rest.
    void repeatHeldClick();

    // TimedEffectsOwner and StatsOwner
    void playSpeech(std::int32_t speechId) override { playSpeechOnce(speechId, false); }
    void recheckEquipment() override;
    void setSenseMonsters(bool on) override { senseMonsters = on; }
    void onLevelUp() override;
    void setLevelUpNotice(bool shown) override { levelUpNotice = shown; }
    std::int32_t gameDifficulty() const override;
    std::int32_t attackDurationMs(std::int32_t mode, double speed) const override {
        return attackDuration(mode, speed);
    }
    std::int32_t timedEffectStacks(std::int32_t effect) const override {
        return effects.stackCount(effect);
    }
    void wearMonsterForm(std::int32_t form, std::int32_t appearance) override {
        setMonsterForm(form, appearance, false);
    }
    void updateLightRadius() override;
    void removeQuickSlotSpell(std::int32_t spell) override;
    // A misc sound of the interface set, wherever the hero is: not placed on the map.
    void playInterfaceSound(std::int32_t id) override;

    // The hero's sounds: a misc sound at the hero (or flat) and the class's cries.
    void playMisc(std::int32_t id, float pitch) const;
    void playCry(std::int32_t kind) const;
    // The form's own sound for a mode (attack, death, special or hit) at the hero.
    void playFormSound(std::int32_t mode, float pitch) const;
    // Each spell cast on striking is rolled in key order and cast at the cell.
    void castStrikeSpells(TilePoint target);
    // The life SACRIFICE takes after each blow and shot.
    void paySacrifice();
    // Effect value 1..5 of a skill for this hero.
    double skillValue(std::int32_t skill, std::int32_t which) const;
    // The critical roll, the arguments, the resistance reduction and the flag rolls every
    // blow and shot share.
    void finishHit(HitRecord& hit, double damage);
    // Outcome 3: life and mana filled and two potions dropped near the hero.
    void refillAndDropPotions();
    void identifyAllItems();
    // The panels go off once the death animation has run.
    void onDeathAnimationEnd();

    // heroanim::AnimationListener
    void onQuarterFrame() override;
    void onHalfFrame() override;
    void onThreeQuarterFrame() override;
    void onAnimationEnd() override;
    void restartAnimation(bool continuing);
    void playFootstep();
    void showUnsavedNotice();
    // The light stands where the hero's picture stands.
    void moveLight();
    // The run log follows the hero from cell to cell: "<what> at x,y."
    void logCell(const std::string& what) const;

    std::vector<PlayerObserver*> observers_;
    std::set<std::int32_t> playedSpeech_;
    // What the screen still has to say of a save or load that failed.
    std::string unsavedNotice_;
    // Per animation mode: frames per direction and the pictures' own frame time (0 without).
    static constexpr int kAnimationModes = heroanim::kDeath + 1;
    std::array<std::int32_t, kAnimationModes> modeFrames_{};
    std::array<std::int32_t, kAnimationModes> modeFrameMs_{};
    HeroMap* map_ = nullptr;
    // The map of the level in play, made at its entry.
    std::unique_ptr<HeroMap> levelMap_;
};
