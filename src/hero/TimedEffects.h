// The hero's timed effects: shrines, fountains, elixirs, skills and hit curses, each adding up
// to six modifiers to the bonus stat entries while it runs and taking them out when it ends.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <vector>

class CharacterStats;
class TimedEffectsOwner;

enum EffectKind : std::int32_t {
    kEffectTimed = 0,
    kEffectStacking = 1,
    kEffectUntilLevelEntry = 2,  // not counted down
};

struct EffectModifier {
    std::int32_t statId = 0;  // 0: an empty modifier
    std::int32_t value = 0;
    std::int32_t value2 = 0;
};

// One running effect; copied by value. (The map effects already use the shorter name.)
struct TimedEffectRecord {
    std::int32_t kind = kEffectTimed;
    std::int32_t remaining = 0;  // ms, kinds 0 and 1
    std::uint8_t flag = 0;
    std::int32_t stackCount = 1;  // 0 in a first application of a two-stage effect
    std::int32_t maxStacks = 0;
    std::array<EffectModifier, 6> modifiers{};
};

// One running effect as the active-effects panel lists it.
struct EffectDisplayRow {
    // The column word's low byte: 1 puts the row in the second column (the panel's lower row).
    static constexpr std::int32_t kSecondColumn = 0x1;
    // Its second byte: the icon is an ability icon, else an item picture.
    static constexpr std::int32_t kAbilityIcon = 0x100;

    std::int32_t effectId = 0;
    const char* name = nullptr;
    const char* line1 = nullptr;
    const char* line2 = nullptr;
    const char* line3 = nullptr;
    std::int32_t column = 0;
    std::int32_t icon = 0;
    std::int32_t remainingMs = 0;
    std::int32_t stackCount = 0;
    bool cancellable = false;

    bool inSecondColumn() const { return (column & 0xFF) == kSecondColumn; }
    bool hasAbilityIcon() const { return (column & kAbilityIcon) != 0; }
};

class TimedEffects {
  public:
    static constexpr std::int32_t kEffectCount = 41;
    // The ids the rest of the game asks about.
    static constexpr std::int32_t kInfravision = 0;
    static constexpr std::int32_t kInsanity = 3;
    static constexpr std::int32_t kRage = 5;
    static constexpr std::int32_t kShieldWall = 6;
    static constexpr std::int32_t kStealth = 19;
    static constexpr std::int32_t kExperienceShrine = 34;

    // Either may be null: without stats nothing is applied, without an owner nothing is heard.
    TimedEffects(TimedEffectsOwner* owner, CharacterStats* stats) : owner_(owner), stats_(stats) {}

    // Replaces the effect of the id (a stacking record takes the running one's count and
    // values along) and applies its modifiers.
    void set(std::int32_t id, const TimedEffectRecord& record);
    // Ends a running effect early: modifiers out, end action run. Nothing for an idle id.
    void remove(std::int32_t id);
    // Counts the timed effects down by a frame's milliseconds and ends the expired ones.
    void update(std::int32_t elapsedMs);
    // At a level entry: ends every effect that lasts until then.
    void endLevelEffects();

    // The running effect's stack count, 0 when it does not run.
    std::int32_t stackCount(std::int32_t id) const;
    bool isActive(std::int32_t id) const { return effects_.count(id) != 0; }
    // Null when the id does not run.
    const TimedEffectRecord* find(std::int32_t id) const;
    // One row per running effect, in id order.
    void listActive(std::vector<EffectDisplayRow>& out) const;
    // Every effect ends at once with its modifiers taken out; no end action runs.
    void clear();

    // The effects of the hero in play, for the panel that shows them; set by their owner.
    static TimedEffects* heroEffects() { return hero_; }
    static void setHeroEffects(TimedEffects* effects) { hero_ = effects; }

  private:
    void applyModifiers(const TimedEffectRecord& record, std::int32_t sign);
    void afterSet(std::int32_t id);
    // Erases the expired or ended ids in order, each with its end action.
    void endAll(const std::vector<std::int32_t>& ids);
    void runEndAction(const TimedEffectRecord& ended, std::int32_t id);
    std::int32_t lifePercent() const;

    TimedEffectsOwner* owner_;
    CharacterStats* stats_;
    // Ordered by id, so expiries and the panel's icons come in the same order every time.
    std::map<std::int32_t, TimedEffectRecord> effects_;
    std::vector<std::int32_t> ending_;

    static inline TimedEffects* hero_ = nullptr;
};

// The display row of an effect id with no time or count filled in; null outside 0..40.
const EffectDisplayRow* timedEffectInfo(std::int32_t id);
