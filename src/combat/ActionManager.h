// The hero's spells and skills while a level is in play: the level they act in, the cooldown
// timers of every spell and skill, and the two dispatchers that check a request and hand it to
// the handler of its id.
#pragma once
#include <array>
#include <cstdint>

#include "common/TilePoint.h"
#include "hero/ActionManagerPort.h"

class AbilityHandlers;
class Caster;
struct HitRecord;
class Level;
class TileGrid;
class World;

class ActionManager : public ActionManagerPort {
  public:
    static constexpr std::int32_t kSpellTimerCount = 64;
    static constexpr std::int32_t kSkillTimerCount = 34;
    // The highest ids the dispatchers accept.
    static constexpr std::int32_t kLastSpellId = 44;
    static constexpr std::int32_t kLastSkillId = 18;

    // The one manager of the run, created on first use.
    static ActionManager& instance();

    // Unbound and with every timer at 0.
    ActionManager();
    ~ActionManager() override;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // A level starts to load: casting works in it from now on. Running timers go on.
    void attachLevel(Level& level);
    // The level is unloaded: every cast is refused until the next one is attached.
    void detachLevel();
    bool isBound() const { return level_ != nullptr; }
    Level* level() const { return level_; }
    TileGrid* grid() const { return grid_; }
    World* world() const { return world_; }

    // The handlers of the spells and skills; without them every request is refused.
    void setHandlers(AbilityHandlers* handlers) { handlers_ = handlers; }
    // The hero as a caster, for the hero's own requests; without one they are refused.
    void setHeroCaster(Caster* hero) { heroCaster_ = hero; }

    // ActionManagerPort: the hero's requests with the hero as the caster.
    bool castHeroSpell(std::int32_t spellId, TilePoint from, TilePoint target,
                       double cost) override;
    bool useHeroSkill(std::int32_t skillId, TilePoint from, TilePoint target, double cost) override;
    std::int32_t spellCooldownLeft(std::int32_t spellId) const override {
        return spellTimer(spellId);
    }
    std::int32_t skillCooldownLeft(std::int32_t skillId) const override {
        return skillTimer(skillId);
    }
    bool startHeroSpellCooldown(std::int32_t spellId) override;
    bool startHeroSkillCooldown(std::int32_t skillId) override;

    // Once a frame: every running timer loses the frame's ms. Timers may end below 0.
    void tickCooldowns(std::int32_t elapsedMs) override;
    // A hero is set up: every timer stops.
    void clearCooldowns() override;
    // Remaining ms, 0 or below when ready (and for an id without a timer).
    std::int32_t spellTimer(std::int32_t spellId) const;
    std::int32_t skillTimer(std::int32_t skillId) const;
    bool spellReady(std::int32_t spellId) const { return spellTimer(spellId) <= 0; }
    bool skillReady(std::int32_t skillId) const { return skillTimer(skillId) <= 0; }
    // False while the timer still runs; otherwise starts it at the caster's cooldown. The
    // hero's cast step calls them after a successful cast, his attack code before an attack
    // skill.
    bool startSpellCooldown(std::int32_t spellId, const Caster& caster);
    bool startSkillCooldown(std::int32_t skillId, const Caster& caster);

    // Degrees 0..359 from the centre of `from` to that of `to`, 0 screen right and 90 up.
    static std::int32_t angleBetweenCells(TilePoint to, TilePoint from);

    // True when carried out. A target on the caster's own cell becomes the cell he faces.
    // Refused without a level, with a cell outside the grid, an id out of range or without a
    // handler, or by the handler itself; a refusal pays nothing.
    bool castSpell(Caster& caster, TilePoint casterCell, TilePoint target, std::int32_t spellId,
                   double cost);
    bool useSkill(Caster& caster, TilePoint casterCell, TilePoint target, std::int32_t skillId,
                  double cost);

    // The launchers of the attacks, the monsters and the missiles themselves: each aims from
    // cell centres, hands what it makes to the world's pending lists and answers true; while
    // no level is attached each refuses and makes nothing. Speeds are before the missiles'
    // factor of 1.33.
    bool shootArrowFan(TilePoint from, TilePoint target, const HitRecord& physical,
                       const HitRecord& fire, const HitRecord& lightning, const HitRecord& cold,
                       const HitRecord& magic, std::int32_t count, float speed,
                       std::int32_t pierce) override;
    bool shootGuidedArrow(TilePoint from, TilePoint target, const HitRecord& physical,
                          const HitRecord& fire, const HitRecord& lightning, const HitRecord& cold,
                          const HitRecord& magic, std::int32_t range, float speed,
                          std::uint32_t excludeMask, std::int32_t pierce) override;
    bool shootArrow(const HitRecord& hit, TilePoint from, TilePoint target, double directFactor,
                    double blastFactor, float speed) override;
    bool launchBolt(TilePoint target, const HitRecord& hit, TilePoint from, std::int32_t range,
                    float speed, std::int32_t missileKind);
    bool launchBoltWithSound(TilePoint target, const HitRecord& hit, TilePoint from,
                             std::int32_t range, float speed, bool withSound);
    // A sound id below 0 plays nothing.
    bool emitOrbBolt(TilePoint target, const HitRecord& hit, TilePoint from, std::int32_t range,
                     float speed, std::int32_t soundId);
    bool launchChargedBolts(TilePoint target, const HitRecord& hit, TilePoint from,
                            std::int32_t range, std::int32_t count, float speed);
    bool spawnEffectPair(const HitRecord& hit, TilePoint cell, std::int32_t lifetime,
                         std::int32_t lightValue);
    // The acid pool.
    bool spawnEffect(TilePoint cell, const HitRecord& hit);
    bool launchWaveRing(const HitRecord& hit, TilePoint cell, std::int32_t count);
    bool emitBoltRing(const HitRecord& hit, TilePoint cell, std::int32_t range, float speed);

    // Which ids have a handler: every spell but the empty rows; only the skills used at once.
    static bool spellHasHandler(std::int32_t spellId);
    static bool skillHasHandler(std::int32_t skillId);

  private:
    // Steps common to both dispatchers; false when refused, else the target to use.
    bool admit(const Caster& caster, TilePoint casterCell, TilePoint& target) const;

    Level* level_ = nullptr;
    TileGrid* grid_ = nullptr;
    World* world_ = nullptr;
    AbilityHandlers* handlers_ = nullptr;
    Caster* heroCaster_ = nullptr;
    std::array<std::int32_t, kSpellTimerCount> spellTimers_{};
    std::array<std::int32_t, kSkillTimerCount> skillTimers_{};
};
