// The console on a real hero and real save files: its replies read the hero, and a load that
// fails leaves the hero as he was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/Log.h"
#include "saves/SaveFiles.h"
#include "saves/SaveManager.h"
#include "saves/SaveTestHero.h"
#include "support/TempDir.h"
#include "ui/Console.h"
#include "ui/ConsoleLiveGame.h"

namespace {

using savetest::TestHero;

class ConsoleLiveGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savetest::resetGlobals();
        Log::open();
    }
    void TearDown() override {
        Log::close();
        savetest::resetGlobals();
    }

    // The reply the console shows for the typed line.
    std::string reply(const std::string& typed) {
        console.setInput(typed);
        console.submit();
        return console.lines().back().text;
    }

    testsupport::TempDir dir;
    TestHero hero;
    SaveManager saves;
    Console console{std::make_unique<ConsoleLiveGame>(hero, saves)};
};

TEST_F(ConsoleLiveGameTest, RepliesReadTheHero) {
    hero.name = "KAI";
    hero.cell = {40, 17};
    hero.quests.setState(3, 4);
    hero.quests.quests[0][3].stage = 2;
    EXPECT_EQ(reply("@ATM"), "SYS: KAI AT MIN 40,17");
    EXPECT_EQ(reply("@ATT"), "SYS: KAI AT TIL 20,8, TILE_ID = 0");
    EXPECT_EQ(reply("@QUEST STARTED? 3"), "SYS: QUEST STARTED");
    EXPECT_EQ(reply("@QUEST GETSTAGE 3"), "SYS: 3 QUEST STAGE: 2");
    // Without a level in play the effect and the switches reach nothing and nothing breaks.
    EXPECT_EQ(reply("@EFF 1 1 3"), "SYS: 3  EFFECT AT: 1 1");
    EXPECT_EQ(reply("@EFF 1 1 51"), "SYS: NO EFFECT KIND 51");
    EXPECT_EQ(reply("@PATHDEBUG ON"), "SYS: PATHDEBUG ENABLED");
    EXPECT_EQ(reply("@DEVVIEW ON"), "SYS: DEVVIEW MODE ENABLED");
}

TEST_F(ConsoleLiveGameTest, AFailedLoadLeavesTheHeroAsHeWas) {
    {
        TestHero saved;
        savetest::fillHero(saved, 7, "FIRST");
        SaveManager writer;
        ASSERT_TRUE(writer.claimSlot(0));
        ASSERT_TRUE(writer.saveCharacter(saved, false));
    }
    savetest::fillHero(hero, 9, "SECOND");
    const std::int32_t strength = hero.stats.base[0].value;
    saves.scanSlots();
    ASSERT_TRUE(saves.selectSlot(0));

    ByteBuffer image = savetest::characterImage(saves.characterFileName());
    image.data()[200] ^= 0x40;
    ASSERT_TRUE(image.saveFile(saves.characterFileName()));
    EXPECT_EQ(reply("@CHAR LOAD"), "SYS: CHARACTER NOT LOADED");
    EXPECT_EQ(hero.stats.name, "SECOND");
    EXPECT_EQ(hero.stats.base[0].value, strength);

    image.data()[200] ^= 0x40;  // the file as it was saved
    ASSERT_TRUE(image.saveFile(saves.characterFileName()));
    EXPECT_EQ(reply("@CHAR LOAD"), "SYS: CHARACTER LOADED");
    EXPECT_EQ(hero.stats.name, "FIRST");
}

}  // namespace
