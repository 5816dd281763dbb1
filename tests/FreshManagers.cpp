// The tests of a suite share one process: after each test the hero's item registry is checked
// against what he carries, the process's hero is made anew, the process-wide managers it made
// are deleted and the game's random generator goes back to the state a process starts with, so
// the next one starts as in a process of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/Random.h"
#include "common/Singletons.h"
#include "hero/CarriedRegistry.h"
#include "hero/Player.h"
#include "saves/SaveManager.h"

namespace {

class FreshManagers : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override {
        // Counted against the test that ends: gtest reports it failed.
        const std::vector<std::int32_t> strays =
            carrytest::strayRegisteredIds(Player::instance().inventory);
        if (!strays.empty()) {
            std::string ids;
            for (std::int32_t id : strays) ids += " " + std::to_string(id);
            ADD_FAILURE() << test.test_suite_name() << "." << test.name()
                          << " leaves the hero's item registry holding items he no longer "
                             "carries, freed or gone elsewhere; entity ids:"
                          << ids;
        }
        // Before the managers go: whatever the old hero lets go of on his way still finds them.
        Player::renewInstance();
        SaveManager::renewInstance();
        singletons::destroyAll();
        crt::srand(1);
    }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshManagers);
    return true;
}();

}  // namespace
