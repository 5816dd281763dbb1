// Every town person but the cow: the idle variation of its standing loop, the wounded
// townsman's death, the quest marker, and the talk a click starts.
#pragma once
#include "actors/Towner.h"

class TalkingTowner : public Towner {
  public:
    TalkingTowner(TilePoint cell, std::int32_t townerType);

    void animate(std::int32_t ms) override;
    void setMode(std::int32_t m) override;
    // Opens the dialog of the person's kind; a type beyond the table opens nothing.
    void interact(MapHero& hero) override;
    void afterPlacement() override;
    void displayName(std::string& out) const override;
    std::int32_t showsMarker() const override { return hasNewQuestNews() ? 1 : 0; }

    // The person has a quest step to finish or a quest to hand out.
    bool hasNewQuestNews() const;

    bool slain = false;
};
