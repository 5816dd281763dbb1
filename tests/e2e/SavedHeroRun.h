// A warrior saved once and changed in its character file before it is loaded: the file is
// signed again, so the game takes it as its own.
#pragma once
#include <functional>

#include "HeroRun.h"
#include "HudPoints.h"
#include "saves/SaveFiles.h"

namespace e2e {

class SavedHeroRun : public HeroRun {
  protected:
    // A new hero of the class enters the town once and is saved; then `edit` changes its
    // character image (false refuses), and the program is started on it into the town on the
    // difficulty of that row of the difficulty page (0 NORMAL), its HUD shown. `asNew`, when
    // given, plays the new hero's first visit to the town before he is saved.
    void savedHeroChanged(int heroClass, const std::function<bool(ByteBuffer&)>& edit,
                          int difficulty = 0, const std::function<void()>& asNew = {}) {
        newHeroIntoTown(heroClass);
        if (::testing::Test::HasFatalFailure()) return;
        if (asNew) {
            asNew();
            if (::testing::Test::HasFatalFailure()) return;
        }
        ASSERT_TRUE(waitForHudShown(*display, window, kScreenShowsMs)) << "the town";
        display->close(window);
        ASSERT_EQ(waitExit(pid, 20000), 0) << errors();
        pid = -1;
        ByteBuffer file(savelayout::kCharacterFileSize, true);
        ASSERT_TRUE(file.loadFile(dir.file(kHeroFile))) << "the saved hero's file";
        ASSERT_TRUE(edit(file)) << "the change to the saved hero's file";
        savetest::signCharacterImage(file);
        ASSERT_TRUE(file.saveFile(dir.file(kHeroFile)));

        toHeroList();
        if (::testing::Test::HasFatalFailure()) return;
        const int loads = countOf(log(), kLoadingComplete);
        heroSelectionKey("Return", "the hero's difficulty page");
        for (int row = 0; row < difficulty; ++row) heroSelectionKey("Down", "the next difficulty");
        key("Return");
        ASSERT_TRUE(waitForLog(kLoadingComplete, loads + 1, kLevelLoadsMs)) << "no town\n"
                                                                            << log() << errors();
        ASSERT_EQ(log().find("could not be loaded"), std::string::npos) << log();
        ASSERT_TRUE(waitForHudShown(*display, window, kScreenShowsMs))
            << "the town after its loading screen";
    }
    void savedWarriorChanged(const std::function<bool(ByteBuffer&)>& edit, int difficulty = 0) {
        savedHeroChanged(0, edit, difficulty);
    }
};

}  // namespace e2e
