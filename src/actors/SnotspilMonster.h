// The unique of AI kind 26: a Fallen that first talks. It cannot be attacked while it talks,
// hands out the sign's quest, takes the sign when the hero brings it, says its last line and
// then fights as a Fallen; its first alert and its death each fire a level event.
#pragma once
#include "actors/FallenMonster.h"
#include "actors/SpeechSource.h"

class SnotspilMonster : public FallenMonster, public SpeechSource {
  public:
    static constexpr std::int32_t kSignQuest = 6;
    static constexpr std::int32_t kAlertEvent = 22;
    static constexpr std::int32_t kDeathEvent = 23;
    // talkState: not yet met, the quest asked for, ready to fight, hostile.
    static constexpr std::int32_t kNotMet = 0, kAsked = 1, kReady = 2, kHostile = 3;

    SnotspilMonster(std::int32_t type, TilePoint cell);

    EntityRef entityRef() const override { return {kMonsterKind, entityId, talkFlag}; }
    std::int32_t showsMarker() const override { return talkState != kHostile ? 1 : 0; }
    bool tryMelee(std::int32_t& standMs) override;
    bool tryApproach(std::int32_t& standMs) override;
    bool tryThirdAction(std::int32_t& standMs) override;
    void alertNeighbours() override;
    void dropLoot() override;
    void onPlaced() override;
    // The hero acts on it: the talk.
    bool interact(MapHero& hero) override;

    // SpeechSource
    void onTalkEnded() override;
    std::int32_t category() const override { return 1; }
    std::int32_t textNumber() const override;

    std::int32_t talkState = kNotMet;
    std::uint8_t eventPending = 1;
    // The flag of its entity reference: while set the hero's click talks.
    std::uint8_t talkFlag = 16;

  private:
    void fireLevelEvent(std::int32_t id);
    void openDialog();
};
