// A hero selection screen's surroundings for tests that only look at its pages.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ports/GameStart.h"
#include "ui/HeroSlots.h"

// The hero selection's ways into a game, taken nowhere: only its pages are looked at.
struct NoGameStart : GameStart {
    void reset() override {}
    void chooseDifficulty(std::int32_t) override {}
    bool startNewHero(std::int32_t, std::int32_t, const std::string&) override { return true; }
    bool startSavedHero(std::int32_t, std::int32_t) override { return true; }
    void requestFirstLevel() override {}
};

// One saved hero, "ABEL", who has completed the normal difficulty.
struct OneHeroSlots : HeroSlots {
    int scanSlots() override { return 1; }
    std::vector<HeroSummary> presentSlots() const override {
        HeroSummary abel;
        abel.name = "ABEL";
        abel.slot = 4;
        abel.level = 3;
        abel.difficultiesCompleted = 1;
        abel.present = true;
        return {abel};
    }
    bool deleteSlot(int) override { return false; }
};
