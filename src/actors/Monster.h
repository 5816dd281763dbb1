// The monster base class: it lives on the grid, notices and pursues its target along paths,
// plays its animations, strikes, takes hits and dies. Each behaviour kind is a subclass that
// replaces a few of the virtual steps; the base also serves the kinds without a class.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "actors/MonsterStats.h"
#include "world/HitRecord.h"
#include "world/LightMap.h"
#include "world/MapBlock.h"
#include "world/MapMonster.h"
#include "world/PlayerCommand.h"

class Level;
class MonsterGraphics;
class TileGrid;
class World;
struct MonsterFamily;

class Monster : public MapMonster {
  public:
    // State flag bits (`flags`).
    static constexpr std::uint32_t kDead = 0x01;
    static constexpr std::uint32_t kAlerted = 0x02;
    static constexpr std::uint32_t kPlaced = 0x04;
    static constexpr std::uint32_t kMoving = 0x10;
    static constexpr std::uint32_t kSettled = 0x20;
    static constexpr std::uint32_t kHidden = 0x40;  // never listed as visible
    static constexpr std::uint32_t kActive = 0x200;
    static constexpr std::uint32_t kWithdrawn = 0x400;
    static constexpr std::uint32_t kSpawnedInPlay = 0x800;  // no experience, no loot
    // Behaviour flag bits (`state`).
    static constexpr std::uint32_t kBusy = 0x01;
    static constexpr std::uint32_t kStoneState = 0x02;  // stunned: turned to stone
    static constexpr std::uint32_t kKnockedBack = 0x04;
    static constexpr std::uint32_t kKindState = 0x10;
    static constexpr std::uint32_t kForcedWalk = 0x20;
    static constexpr std::uint32_t kRushing = 0x40;
    static constexpr std::uint32_t kSearching = 0x80;
    // Animation modes.
    static constexpr std::int32_t kAttackMode = 1;
    static constexpr std::int32_t kDeathMode = 2;
    static constexpr std::int32_t kHitMode = 4;
    static constexpr std::int32_t kStandMode = 8;
    static constexpr std::int32_t kSpecialMode = 16;
    static constexpr std::int32_t kWalkMode = 32;
    // setMode flags and the play flags they leave.
    static constexpr std::int32_t kForward = 1;
    static constexpr std::int32_t kBackward = 2;
    static constexpr std::int32_t kLoop = 4;
    static constexpr std::int32_t kAggroMs = 11500;

    Monster(std::int32_t type, TilePoint cell);
    ~Monster() override;

    // Placement and the frame.
    virtual void placeOnLevel(Level& level);
    virtual void unbindLevel() {}
    void loadGraphics();
    // Tests and tools hand the graphics in; without them the compiled-in table times the modes.
    void setGraphics(MonsterGraphics* g) { graphics = g; }
    void update(std::int32_t ms) override;
    virtual std::int32_t rollHitPoints();
    TilePoint nearestOccupiedCell(TilePoint reference) const override;
    void setPower(std::int32_t value) override;
    void matchPower(std::int32_t value) override {
        if (power != value) setPower(value);
    }

    // Targeting.
    virtual bool senseTarget();
    virtual bool trackTarget();
    virtual std::int32_t checkPathStep();
    virtual void alertNeighbours();
    virtual bool hasLiveTarget() const;
    void forgetTarget();
    void takeTarget(HitTarget* t);

    // Movement.
    virtual bool walkToStepCell();
    virtual bool searchLastSeen();
    virtual bool startStep();
    virtual bool mayTakeStep() { return true; }
    virtual bool mayGoOnSearching();
    virtual void onStepBlocked() { standIdle(); }
    virtual void onRushBlocked(TilePoint blocking);
    void moveStep(std::int32_t ms);
    void settleOnCell();

    // The decision's tactics, asked in order; standMs is how long it idles when none acts.
    virtual bool tryMelee(std::int32_t& standMs);
    virtual bool tryApproach(std::int32_t& standMs);
    virtual bool tryThirdAction(std::int32_t& standMs) { return false; }
    virtual bool tryFourthAction(std::int32_t& standMs) { return false; }
    virtual bool tryFifthAction(std::int32_t& standMs) { return false; }
    virtual bool trySixthAction(std::int32_t& standMs) { return false; }
    void runAiFrame();
    void decide();

    // Actions.
    virtual void standIdle();
    virtual void idleFor(std::int32_t ms);
    virtual bool startMelee();
    virtual bool startSpecial();
    virtual void playAttackSound() { playOwnSound(0); }
    virtual void onActionFrame();
    virtual void onCueFrame() {}
    virtual void strikeMelee();
    virtual void performSpecial() { playOwnSound(3); }
    virtual void onPlaced() { standIdle(); }
    virtual void onRevived() {}
    virtual void updateKind(std::int32_t ms) {}
    virtual void regenerate(std::int32_t ms);
    virtual void addLife(double amount);
    virtual void becomeCorpse();

    // Animation.
    virtual void setMode(std::int32_t newMode, std::int32_t playFlagsIn);
    virtual void advanceAnimation(std::int32_t ms);
    virtual void onAnimationEnd();
    std::int32_t framesOf(std::int32_t mode) const;
    std::int32_t frameTimeOf(std::int32_t mode) const;
    std::int32_t durationOf(std::int32_t mode) const;

    // Combat.
    virtual void reactToHit(TilePoint attackerCell);
    virtual void die();
    virtual void dropLoot();
    virtual void spawnDeathEffect(std::int32_t kind);
    virtual void onMeleeHit(const HitRecord& hit);
    virtual void spawnElementEffect(const HitRecord& hit, std::int32_t element,
                                    std::int32_t duration);
    virtual void counterAttack(TilePoint attackerCell);
    void knockBack(TilePoint attackerCell);
    void stun(std::int32_t ms);
    void chill(const HitRecord& hit, std::int32_t duration);
    void revive();
    // Its resistances in percent: physical against an attacker level, then magic, fire,
    // lightning and cold.
    std::int32_t physicalResistance(std::int32_t attackerLevel) const;
    std::int32_t elementResistance(std::uint32_t kind) const;

    // Helpers for the kinds.
    void queueMelee();
    void queueAimedAttack();
    bool hasLineOfFire(std::int32_t maxDistance) const;
    bool startRush(TilePoint toward);
    bool sideStepAroundGoal();
    bool stepToward(TilePoint toward, TilePoint avoid);
    void playOwnSound(std::int32_t soundKind);
    void moveLight();
    bool isAdjacentToTarget() const;
    TilePoint targetNearerCell() const;
    std::int32_t goalDistance() const;
    std::int32_t difficulty() const;
    std::int32_t lightAtCell() const;
    bool cellHasSight(std::uint8_t flag) const;
    bool inMode(std::int32_t m) const { return mode == m; }
    // The hero of its level, whose quests its death may move on; null without one.
    MapHero* hero() const;
    // One draw of the game's generator below n.
    static std::int32_t roll(std::int32_t n);

    // Its stats from the tables.
    actors::MonsterStatSource statSource() const;
    std::int32_t monsterLevel() const { return actors::monsterLevel(statSource()); }
    std::int32_t toHit() const { return actors::monsterToHit(statSource()); }
    // The start of every hit it deals: itself as the attacker with its entity reference,
    // attack type 2 (harmless to monsters), its to-hit and its level.
    HitRecord attackRecord() const;
    const MonsterFamily& family() const;
    std::uint16_t typeAbilityFlags() const;

    // The labels.
    std::string labelText(std::int32_t line) const;
    // A run-log line "MONSTER: <name> <what> at x,y." with the cell it stands on.
    void logCell(const char* what) const;

    // MapMonster
    bool interact(MapHero& hero) override { return false; }
    bool isAlive() const override { return (flags & kDead) == 0; }
    bool acceptsTarget(HitTarget& candidate) const override { return noticesTarget(candidate); }
    void bindLevel(Level& level) override { placeOnLevel(level); }
    void leaveLevel(LightManager* lights) override;
    void setSpawnParams(const SpawnRecord& record) override { record.copyParams(params); }
    void markSpawnedInPlay() override { flags |= kSpawnedInPlay; }
    bool isHidden() const override { return (flags & kHidden) != 0; }
    std::int32_t monsterType() const override { return type; }
    std::int32_t calledUpTypes(std::int32_t (&types)[2]) const override;
    bool isStone() const override { return (state & kStoneState) != 0; }
    bool holdsLight() const override { return lightSlot >= 0; }
    bool isSlowed() const override { return slowTimer > 0; }

    // Entity
    std::int32_t anchorX() const override { return pixelX; }
    std::int32_t anchorY() const override { return pixelY; }
    std::int32_t screenX() const override;
    std::int32_t screenY() const override;
    std::int32_t currentFrame() const override;
    std::int32_t drawLayer() const override { return 3; }
    // A stepping monster is sorted and seen with the cell it leaves until half of the step.
    TilePoint cell() const override { return (flags & (kDead | kSettled)) ? location : nextCell; }
    ImageSheet* texture() const override;
    std::int32_t textureKind() const override;
    // The file of its mode, whose frame facing x frames + frame the point path and the hover
    // outline draw.
    ImageData* frameImage() const override;
    void displayName(std::string& out) const override { out = labelText(0); }
    void labelLine(std::int32_t line, std::string& out) const override { out = labelText(line); }
    bool targetBarInfo(TargetBarInfo& out) const override;
    std::int32_t colourMixId() const override;
    std::int32_t colourVariantId() const override;

    // HoverTarget
    bool hitTest(std::int32_t x, std::int32_t y) const override;
    std::int32_t pickDistance(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override { return {kMonsterKind, entityId, false}; }
    void markCellOccupied() override;

    // HitTarget
    bool takeHit(const HitRecord& hit) override;
    std::uint32_t targetCategory() const override;
    // The other of the two cells it touches while it steps, so that the world's target map
    // holds both: the one it enters until half of the step, then the one it left.
    TilePoint previousCell() const override {
        return (flags & (kDead | kSettled)) ? nextCell : location;
    }
    bool targetFlags() const override { return (flags & kMoving) != 0; }
    bool isDead() const override { return false; }
    void onAreaEvent(std::int32_t& kind, std::int32_t& eventFlags, std::int32_t& a,
                     std::int32_t& b) override;
    std::int32_t targetLevel() const override { return monsterLevel(); }
    EntityRef targetRef() const override { return entityRef(); }
    std::int32_t lifePercent() const override;
    TilePoint nearerCell(TilePoint from) const override { return nearestOccupiedCell(from); }
    bool noticesTarget(HitTarget& other) const override;
    void gainLifeFromHit(double amount, bool fromHit) override { addLife(amount); }

    std::int32_t type = 0;
    std::int32_t graphicsId = 0;
    std::int32_t power = 0;
    std::uint32_t flags = kSettled;  // state flags
    std::uint32_t state = 0;         // behaviour flags
    std::uint32_t kindFlags = 0;
    std::uint32_t hitFlags = 0;
    std::uint32_t abilities = 0;
    std::int32_t entityId = 0;
    std::int32_t lightSlot = -1;  // 0..127 while it holds a moving light
    LightSource light;
    // Unique index, light radius, special index, fourth parameter.
    std::int32_t params[4] = {0, 0, 0, 0};
    std::int32_t grade = 0;
    std::int32_t aggroTimer = 0;
    std::int32_t actionTimer = 0;
    std::int32_t slowTimer = 0;
    std::int32_t standTime = 0;
    std::int32_t facing = 0;
    std::int32_t mode = 0;
    std::int32_t frameTime = 0;
    std::int32_t frame = 0;
    std::int32_t endFrame = 0;
    std::int32_t frameClock = 0;
    std::int32_t playFlags = 0;
    std::int32_t actionFrame = 0;
    std::int32_t cueFrame = 0;
    double speedFactor = 1.0;
    HitTarget* target = nullptr;
    EntityRef targetRefValue{0, -1, false};
    TilePoint goalCell;
    TilePoint location;
    TilePoint nextCell;  // the cell it left with its last step
    TilePoint stepCell;
    std::deque<PlayerCommand> commands;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    std::int32_t stepPixels = 0;
    float stepProgress = 0.0f;
    float walkSpeed = 0.0f;
    double life = 1;
    std::int32_t maxLife = 1;
    MonsterGraphics* graphics = nullptr;

  protected:
    bool hasAbility(std::uint32_t bit) const { return (abilities & bit) != 0; }
    bool isNamedUnique() const { return (kindFlags & actors::kindflag::Named) != 0; }
    bool isTalking() const { return (kindFlags & actors::kindflag::Talking) != 0; }
    HitRecord meleeRecord(HitTarget& victim, std::int32_t damage) const;
    void addEffectAt(std::int32_t graphic, const HitRecord& hit, TilePoint at);

    Level* level_ = nullptr;
    TileGrid* grid_ = nullptr;
    World* world_ = nullptr;
};
