// The hero selection's slots on the save manager.
#include "ui/HeroSlots.h"

#include "saves/SaveManager.h"

namespace {

// Answers the hero selection's questions about its slots by passing each call on to the single
// SaveManager, which is fetched anew every time, so the adapter holds no state of its own.
class SaveManagerSlots : public HeroSlots {
  public:
    int scanSlots() override { return SaveManager::instance().scanSlots(); }
    std::vector<HeroSummary> presentSlots() const override {
        return SaveManager::instance().presentSlots();
    }
    std::vector<int> damagedSlots() const override {
        return SaveManager::instance().damagedSlots();
    }
    std::vector<SaveProblem> notRegularFiles() const override {
        return SaveManager::instance().notRegularFiles();
    }
    SaveProblem saveProblem() const override { return SaveManager::instance().problem(); }
    bool heroLoads(int slot) override { return SaveManager::instance().heroLoads(slot); }
    bool newHeroStarts() override { return SaveManager::instance().newHeroStarts(); }
    bool deleteSlot(int slot) override { return SaveManager::instance().deleteSlot(slot); }
};

}  // namespace

HeroSlots& saveManagerSlots() {
    // Created on the first call and shared by all callers; as a static it outlives the screens
    // that keep a reference to it.
    static SaveManagerSlots slots;
    return slots;
}
