// Gharbad the Weak: a flesh clan that talks first. While it talks it cannot be attacked; its
// talks start quest 5, drop loot for the hero once and at last turn it hostile, to fight as a
// flesh clan. Killed after the quest began, it completes the quest and leaves the reward.
#pragma once
#include "actors/FleshClanMonster.h"
#include "actors/SpeechSource.h"

class GharbadMonster : public FleshClanMonster, public SpeechSource {
  public:
    static constexpr std::int32_t kQuest = 5;
    static constexpr std::int32_t kHostile = 5;
    static constexpr std::int32_t kWaitMs = 30000;
    static constexpr std::int32_t kLongerWaitMs = 10000;

    GharbadMonster(std::int32_t type, TilePoint cell);

    bool tryMelee(std::int32_t& standMs) override;
    bool tryApproach(std::int32_t& standMs) override;
    void alertNeighbours() override;
    void dropLoot() override;
    void onPlaced() override;
    void updateKind(std::int32_t ms) override;
    // The hero acts on it: the monster speech dialog opens, and the hero becomes its target.
    bool interact(MapHero& hero) override;

    // A click on it talks rather than attacks while it talks.
    EntityRef entityRef() const override {
        return {kMonsterKind, entityId,
                talkState != kHostile ? EntityRef::kTalkedTo : std::uint8_t{0}};
    }
    std::int32_t showsMarker() const override { return talkState != kHostile ? 1 : 0; }

    // SpeechSource
    void onTalkEnded() override;
    std::int32_t category() const override { return 1; }
    std::int32_t textNumber() const override;
    std::int32_t heroSpeechExtra() const override { return 0; }

    // 0 first talk pending, 1 waiting, 2 loot ready, 3 waiting, 4 last talk pending, 5 hostile.
    std::int32_t talkState = 0;
    std::int32_t talkTimer = 0;  // ms until the talk moves on by itself
};
