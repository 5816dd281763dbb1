// A hero and game of plain fields for the HUD's tests, writing every request into a list.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "ui/HudWorld.h"

namespace hudtest {

// Answers the HUD's questions from public fields that a test sets beforehand, and appends one line
// to log for each request, so both the wording and the order of requests can be compared. Requests
// do not feed back into the fields: using a belt pocket leaves belt as it was.
class WorldDouble : public HudWorld {
  public:
    double life() const override { return lifeValue; }
    double maxLife() const override { return maxLifeValue; }
    double mana() const override { return manaValue; }
    double maxMana() const override { return maxManaValue; }
    std::uint32_t experience() const override { return experienceValue; }
    std::int32_t level() const override { return levelValue; }
    bool canSpendAttributePoints() const override { return pointsToSpend; }
    int extraBeltRows() const override { return extraRows; }
    // Looks up with find because the method is const and a pocket without an entry must come out
    // as null. The map does not own its items, so the test keeps them alive.
    const ITM_BASE* beltItem(int index) const override {
        auto found = belt.find(index);
        return found == belt.end() ? nullptr : found->second;
    }
    bool meetsRequirements(const ITM_BASE&) const override { return true; }
    void useBeltPocket(int pocket) override { log.push_back("use " + std::to_string(pocket)); }
    // Only the button and the index are logged, as in "left 3"; the two further flags are dropped.
    void pressBeltPocket(int index, bool right, bool, bool) override {
        log.push_back(std::string(right ? "right " : "left ") + std::to_string(index));
    }
    // The index is unchecked, so side must be 0 or 1.
    ActionButtonLook actionButton(int side) const override { return buttons[side]; }
    std::int32_t durabilityWarning(Piece) const override { return 0; }
    std::int32_t mainHandKind() const override { return 0; }
    void toggleAutomap() override { log.push_back("automap"); }
    void drawItemIcon(RenderContext*, const ITM_BASE&, int x, int y, bool) override {
        log.push_back("icon " + std::to_string(x) + "," + std::to_string(y));
    }

    double lifeValue = 50, maxLifeValue = 100, manaValue = 10, maxManaValue = 20;
    std::uint32_t experienceValue = 0;
    std::int32_t levelValue = 1;
    bool pointsToSpend = false;
    int extraRows = 0;
    std::map<int, const ITM_BASE*> belt;
    ActionButtonLook buttons[2];
    std::vector<std::string> log;
};

}  // namespace hudtest
