// The ground of the tests that write save files: every global the save code keeps starts anew
// and the log writes to log.txt; a hero is saved into a slot as the game saves him.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "SaveTestHero.h"
#include "common/Log.h"
#include "saves/SaveManager.h"
#include "support/TempDir.h"

namespace savetest {

// A new hero filled from the seed, saved into the slot with his stash.
inline void saveHeroInSlot(int slot, std::uint32_t seed, const std::string& name) {
    TestHero hero;
    fillHero(hero, seed, name);
    SaveManager writer;
    ASSERT_TRUE(writer.claimSlot(slot));
    ASSERT_TRUE(writer.saveCharacter(hero, false));
}

inline bool logHas(const std::string& text) {
    return testsupport::readFile("log.txt").find(text) != std::string::npos;
}

class LoggedSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetGlobals();
        Log::open();
    }
    void TearDown() override {
        Log::close();
        resetGlobals();
    }
};

}  // namespace savetest
