// The hero selection on a double of the save slots: its pages and their transitions, the sorted
// list with its scroll bar, the name rules, the difficulty rules, deleting with its confirmation
// and failure, the clicks, and the start of a game; and on the real save files: a new hero is
// on disk when its game starts, and with every slot taken nothing is written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

#include "app/ContainerFixture.h"
#include "app/MenuController.h"
#include "audio/SoundSet.h"
#include "common/KeyCodes.h"
#include "gfx/FontTables.h"
#include "hero/Player.h"
#include "saves/SaveManager.h"
#include "support/HangGuard.h"
#include "support/ImmutableFile.h"
#include "support/TempDir.h"
#include "ui/HeroSelectScreen.h"
#include "ui/HeroSelectTables.h"
#include "ui/HeroSlots.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

using Page = HeroSelectScreen::Page;

HeroSummary hero(const std::string& name, std::int32_t slot, std::int32_t completed = 0,
                 std::int32_t heroClass = 0) {
    HeroSummary h;
    h.name = name;
    h.slot = slot;
    h.heroClass = heroClass;
    h.level = 3;
    h.difficultiesCompleted = completed;
    h.present = true;
    return h;
}

// The slots as a list of present heroes; deleting can be made to fail.
class SlotsDouble : public HeroSlots {
  public:
    int scanSlots() override {
        ++scans;
        return static_cast<int>(heroes.size());
    }
    std::vector<HeroSummary> presentSlots() const override {
        std::vector<HeroSummary> present = heroes;
        std::sort(present.begin(), present.end(),
                  [](const HeroSummary& a, const HeroSummary& b) { return a.slot < b.slot; });
        return present;
    }
    std::vector<int> damagedSlots() const override { return damaged; }
    std::vector<SaveProblem> notRegularFiles() const override { return notRegular; }
    SaveProblem saveProblem() const override { return problem; }
    bool heroLoads(int slot) override {
        askedToLoad.push_back(slot);
        return loads;
    }
    bool newHeroStarts() override {
        ++askedNewHero;
        return newHeroes;
    }
    bool deleteSlot(int slot) override {
        deleted.push_back(slot);
        if (deleteFails) return false;
        heroes.erase(std::remove_if(heroes.begin(), heroes.end(),
                                    [slot](const HeroSummary& h) { return h.slot == slot; }),
                     heroes.end());
        return true;
    }

    std::vector<HeroSummary> heroes;
    std::vector<int> deleted;
    std::vector<int> damaged;
    std::vector<SaveProblem> notRegular;
    SaveProblem problem;
    bool loads = true;
    std::vector<int> askedToLoad;
    bool newHeroes = true;
    int askedNewHero = 0;
    bool deleteFails = false;
    int scans = 0;
};

class HeroSelectTest : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        start(800, 600);  // the canvas is the window; the origin is (80, 60)
        container->onMovieFinished();
    }

    // The screen on the double (or the save manager), past its input guard.
    void open(HeroSlots* on = nullptr) {
        // A started game freed the menu pictures; the next screen gets the test's again.
        if (!ResourceManager::instance().existingUiArtCache()) installMenuPictures();
        screen = std::make_unique<HeroSelectScreen>(80, 60, MenuController::instance(),
                                                    GameManager::instance(), on ? on : &slots);
        screen->onEnter();
        screen->update(250);
        ASSERT_EQ(screen->inputState(), MenuScreen::kTakingInput);
    }
    void key(std::int32_t code) { screen->onKeyDown({code, false, false, false}); }
    // The key repeat's event of a held key.
    void repeat(std::int32_t code) { screen->onKeyDown({code, false, false, false, true}); }
    void keys(const std::string& text) {
        for (char c : text) key(c);
    }
    // A click at a point given from the origin.
    void click(std::int32_t x, std::int32_t y) {
        screen->onMouseDown({1, false, false, false, 80 + x, 60 + y});
    }
    void clickRect(const heroselect::Rect& r) { click(r.x + 1, r.y + 1); }
    // From the list to the name page with class 0 chosen.
    void toNamePage() {
        open();
        key(keycode::Enter);  // NEW HERO (the only or selected entry)
        ASSERT_EQ(screen->page(), Page::kClassPage);
        key(keycode::Enter);
        ASSERT_EQ(screen->page(), Page::kNamePage);
        screen->update(250);  // past the repeat guard the page opens with
    }

    SlotsDouble slots;
    std::unique_ptr<HeroSelectScreen> screen;
};

TEST_F(HeroSelectTest, ListIsSortedByNameWithNewHeroLastAndEveryVisitScansAgain) {
    slots.heroes = {hero("ZORA", 0), hero("ABEL", 5), hero("MIRA", 2), hero("Abe", 9)};
    open();
    EXPECT_EQ(screen->page(), Page::kHeroList);
    // Byte order: capitals before small letters.
    EXPECT_THAT(screen->labels(), ElementsAre("ABEL", "Abe", "MIRA", "ZORA", "NEW HERO"));
    EXPECT_EQ(screen->records()[0].slot, 5);
    EXPECT_EQ(screen->workingSlot(), -1);
    EXPECT_FALSE(screen->showsScrollBar());
    EXPECT_EQ(slots.scans, 1);

    slots.heroes.push_back(hero("BEN", 7));
    screen->activate(0, 2 /* any button: back */, false);  // CANCEL starts leaving
    EXPECT_EQ(screen->inputState(), MenuScreen::kLeaving);
    open();
    key(keycode::Up);  // to NEW HERO
    key(keycode::Enter);
    key(keycode::Escape);  // the class page's ESC goes back to the list
    EXPECT_EQ(screen->page(), Page::kHeroList);
    EXPECT_EQ(slots.scans, 3) << "entering and coming back both read the slots";
    EXPECT_EQ(screen->labels()[2], "BEN");
}

TEST_F(HeroSelectTest, PageTransitionsByKeysAndButtons) {
    slots.heroes = {hero("ABEL", 4, 1)};
    struct Step {
        std::int32_t key;
        Page page;
    };
    // From the list: a hero's difficulty page, back; NEW HERO's class page, a class's name
    // page, back; DELETE's confirmation, NO; ESC on the list leaves.
    const Step steps[] = {
        {keycode::Enter, Page::kDifficultyPage}, {keycode::Escape, Page::kHeroList},
        {keycode::Down, Page::kHeroList},        {keycode::Enter, Page::kClassPage},
        {keycode::Enter, Page::kNamePage},       {keycode::Down, Page::kNamePage},
    };
    open();
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(screen->page(), s.page) << s.key;
    }
    screen->activate(0, 1, false);  // CANCEL on the name page
    EXPECT_EQ(screen->page(), Page::kHeroList);
    screen->activate(0, 1, false);  // DELETE on ABEL
    EXPECT_EQ(screen->page(), Page::kDeletePage);
    EXPECT_EQ(screen->workingSlot(), 0) << "the list index";
    EXPECT_EQ(screen->chosen().name, "ABEL");
    EXPECT_THAT(screen->labels(), ElementsAre("YES", "NO"));
    key(keycode::Down);
    key(keycode::Enter);  // NO
    EXPECT_EQ(screen->page(), Page::kHeroList);
    EXPECT_TRUE(slots.deleted.empty());
    key(keycode::Escape);
    EXPECT_EQ(screen->inputState(), MenuScreen::kLeaving);
    EXPECT_EQ(factory.screen->tintMode, 1) << "fading to black";
    screen->update(250);
    EXPECT_EQ(MenuController::instance().screenNumber(), MenuController::kMainMenu);
}

TEST_F(HeroSelectTest, DeleteIsDisabledOnNewHero) {
    open();
    screen->activate(0, 1, false);
    EXPECT_EQ(screen->page(), Page::kHeroList) << "no heroes: NEW HERO is selected";
    slots.heroes = {hero("ABEL", 4)};
    open();
    key(keycode::Down);
    click(410, 431);  // DELETE's button
    EXPECT_EQ(screen->page(), Page::kHeroList);
    key(keycode::Up);
    click(410, 431);
    EXPECT_EQ(screen->page(), Page::kDeletePage);
}

TEST_F(HeroSelectTest, DeleteConfirmationEnterActsOnTheHighlightedAnswerAndEscapeIsNo) {
    slots.heroes = {hero("ABEL", 4), hero("BEN", 11)};
    open();
    key(keycode::Down);  // BEN
    screen->activate(0, 1, false);
    key(keycode::Up);  // from YES round to NO
    EXPECT_EQ(screen->selection(), 1);
    key(keycode::Escape);
    EXPECT_EQ(screen->page(), Page::kHeroList);
    EXPECT_TRUE(slots.deleted.empty()) << "ESC answers NO whichever answer is highlighted";

    key(keycode::Down);
    screen->activate(0, 1, false);
    EXPECT_EQ(screen->selection(), 0) << "YES is highlighted when the page opens";
    key(keycode::Enter);
    EXPECT_THAT(slots.deleted, ElementsAre(11));
    EXPECT_EQ(screen->page(), Page::kHeroList);
    EXPECT_THAT(screen->labels(), ElementsAre("ABEL", "NEW HERO"));
}

// Each damaged hero file is told once, in a message of its own that names it, then the list
// shows.
TEST_F(HeroSelectTest, EachDamagedHeroFileIsToldOnceByNameThenTheListShows) {
    slots.heroes = {hero("ABEL", 4)};
    slots.damaged = {2, 17};
    open();
    for (const char* file : {"SAVE2.CHR", "SAVE17.CHR"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(screen->page(), Page::kMessagePage);
        EXPECT_EQ(screen->messageKind(), heroselect::kDamagedHero);
        EXPECT_EQ(screen->messageText(0), "DAMAGED HERO FILE");
        EXPECT_EQ(screen->messageText(1), std::string(file) + " CANNOT BE READ: ITS HERO IS");
        EXPECT_EQ(screen->messageText(2), "NOT LISTED. THE FILE IS KEPT AS IT IS;");
        EXPECT_EQ(screen->messageText(3), "THE LOG FILE SAYS WHY.");
        key(keycode::Enter);  // OK
    }
    EXPECT_EQ(screen->page(), Page::kHeroList);
    EXPECT_THAT(screen->labels(), ElementsAre("ABEL", "NEW HERO"));
    // Back from another page the list shows at once; a newly damaged file alone is told.
    key(keycode::Enter);
    screen->activate(0, 1, false);  // CANCEL on the difficulty page
    EXPECT_EQ(screen->page(), Page::kHeroList);
    slots.damaged = {2, 9, 17};
    screen->showHeroList();
    EXPECT_EQ(screen->messageKind(), heroselect::kDamagedHero);
    EXPECT_EQ(screen->messageText(1), "SAVE9.CHR CANNOT BE READ: ITS HERO IS");
    key(keycode::Enter);
    EXPECT_EQ(screen->page(), Page::kHeroList);
    // A file mended before its message came is not told.
    slots.damaged = {2, 9, 17, 20, 21};
    screen->showHeroList();
    EXPECT_EQ(screen->messageText(1), "SAVE20.CHR CANNOT BE READ: ITS HERO IS");
    slots.damaged = {2, 9, 17, 20};
    key(keycode::Enter);
    EXPECT_EQ(screen->page(), Page::kHeroList);
}

// What stands in the way of every hero is told with its file before the list, once while it
// stands, and before a damaged hero file; a new problem is told again.
TEST_F(HeroSelectTest, SaveFileProblemsAreToldWithTheirFileOnceBeforeTheList) {
    struct Case {
        SaveProblem problem;
        heroselect::MessageKind kind;
        std::array<const char*, 4> text;  // title and the three lines
    };
    const Case cases[] = {
        {{SaveProblem::UnfinishedSave, "SAVE1.CHR"},
         heroselect::kUnfinishedSave,
         {"UNFINISHED SAVE", "AN EARLIER SAVE WAITS TO BE FINISHED:",
          "SAVE1.CHR CANNOT BE WRITTEN. MAKE IT", "WRITABLE TO LOAD OR SAVE ANY HERO."}},
        {{SaveProblem::StashDamaged, "SHARED.BOX"},
         heroselect::kDamagedStash,
         {"DAMAGED SHARED STASH", "SHARED.BOX IS DAMAGED; NO HERO LOADS.",
          "PUT BACK A GOOD COPY, OR MOVE IT", "AWAY TO PLAY WITH AN EMPTY STASH."}},
        {{SaveProblem::StashUnreadable, "SHARED.BOX"},
         heroselect::kUnreadableStash,
         {"UNREADABLE SHARED STASH", "SHARED.BOX CANNOT BE READ; NO HERO",
          "LOADS. MAKE THE FILE READABLE OR PUT", "BACK A GOOD COPY OF IT."}},
        {{SaveProblem::StashNotRegular, "SHARED.BOX"},
         heroselect::kStashNotRegular,
         {"SHARED STASH IS NOT A FILE", "SHARED.BOX IS NOT A REGULAR FILE; NO",
          "HERO LOADS. PUT BACK A GOOD COPY, OR", "MOVE IT AWAY FOR AN EMPTY STASH."}},
        {{SaveProblem::LinkToNothing, "SHARED.BOX"},
         heroselect::kStashLinkToNothing,
         {"SHARED STASH LEADS TO NOTHING", "SHARED.BOX IS A LINK TO NOTHING; NO",
          "HERO LOADS. PUT BACK WHAT IT LEADS TO,", "OR REMOVE THE LINK FOR AN EMPTY STASH."}},
        {{SaveProblem::LinkInACircle, "SHARED.BOX"},
         heroselect::kStashLinkInACircle,
         {"SHARED STASH LEADS IN A CIRCLE", "SHARED.BOX IS A LINK THAT LEADS ROUND",
          "IN A CIRCLE; NO HERO LOADS. REMOVE THE", "LINK TO PLAY WITH AN EMPTY STASH."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text[0]);
        slots.heroes = {hero("ABEL", 4)};
        slots.damaged = {2};
        slots.problem = c.problem;
        open();
        ASSERT_EQ(screen->page(), Page::kMessagePage);
        EXPECT_EQ(screen->messageKind(), c.kind);
        for (int line = 0; line < 4; ++line) EXPECT_EQ(screen->messageText(line), c.text[line]);
        key(keycode::Enter);  // OK: the damaged hero file follows
        EXPECT_EQ(screen->messageKind(), heroselect::kDamagedHero);
        EXPECT_EQ(screen->messageText(0), "DAMAGED HERO FILE");
        key(keycode::Enter);
        EXPECT_EQ(screen->page(), Page::kHeroList) << "each told once";
        EXPECT_THAT(screen->labels(), ElementsAre("ABEL", "NEW HERO"));
        screen->showHeroList();
        EXPECT_EQ(screen->page(), Page::kHeroList);
        // Another file in the way is told again; once mended, nothing is.
        slots.problem.file = "SAVE7.CHR";
        screen->showHeroList();
        EXPECT_EQ(screen->messageKind(), c.kind);
        std::string told;
        for (int line = 1; line < 4; ++line) told += screen->messageText(line) + " ";
        EXPECT_NE(told.find("SAVE7.CHR "), std::string::npos) << told;
        key(keycode::Enter);
        slots.problem = SaveProblem{};
        screen->showHeroList();
        EXPECT_EQ(screen->page(), Page::kHeroList);
    }
}

// A hero file whose name leads to no regular file is told by its name, each such file once,
// after what stands in the way of every hero and before a damaged file: a link that leads to
// nothing or round in a circle as such, anything else as no file; one that was mended and goes
// bad again, or goes bad another way, is told again.
TEST_F(HeroSelectTest, AHeroFileThatIsNoRegularFileIsToldByNameEachOnce) {
    const SaveProblem pipe{SaveProblem::HeroUnreadable, "SAVE2.CHR"};
    const SaveProblem nowhere{SaveProblem::LinkToNothing, "SAVE9.CHR"};
    const SaveProblem circle{SaveProblem::LinkInACircle, "SAVE31.CHR"};
    slots.heroes = {hero("ABEL", 4)};
    slots.problem = {SaveProblem::StashDamaged, "SHARED.BOX"};
    slots.notRegular = {pipe, nowhere, circle};
    slots.damaged = {5};
    open();
    EXPECT_EQ(screen->messageKind(), heroselect::kDamagedStash);
    key(keycode::Enter);
    struct Told {
        heroselect::MessageKind kind;
        std::array<const char*, 4> text;  // title and the three lines
    };
    const Told told[] = {
        {heroselect::kHeroFileNotRegular,
         {"HERO FILE IS NOT A FILE", "SAVE2.CHR IS NOT A REGULAR FILE OR A",
          "LINK TO ONE: ITS HERO IS NOT LISTED.", "PUT BACK A GOOD COPY OF THE FILE."}},
        {heroselect::kHeroLinkToNothing,
         {"HERO FILE LEADS TO NOTHING", "SAVE9.CHR IS A LINK TO NOTHING: ITS",
          "HERO IS NOT LISTED. PUT BACK WHAT IT", "LEADS TO, OR REMOVE THE LINK."}},
        {heroselect::kHeroLinkInACircle,
         {"HERO FILE LEADS IN A CIRCLE", "SAVE31.CHR IS A LINK THAT LEADS ROUND",
          "IN A CIRCLE: ITS HERO IS NOT LISTED.", "REMOVE THE LINK."}},
    };
    for (const Told& t : told) {
        SCOPED_TRACE(t.text[1]);
        ASSERT_EQ(screen->page(), Page::kMessagePage);
        EXPECT_EQ(screen->messageKind(), t.kind);
        for (int line = 0; line < 4; ++line) EXPECT_EQ(screen->messageText(line), t.text[line]);
        key(keycode::Enter);
    }
    EXPECT_EQ(screen->messageKind(), heroselect::kDamagedHero);
    key(keycode::Enter);
    EXPECT_EQ(screen->page(), Page::kHeroList);
    EXPECT_THAT(screen->labels(), ElementsAre("ABEL", "NEW HERO"));
    screen->showHeroList();
    EXPECT_EQ(screen->page(), Page::kHeroList) << "each told once";
    slots.notRegular = {nowhere, circle};
    screen->showHeroList();
    EXPECT_EQ(screen->page(), Page::kHeroList);
    slots.notRegular = {pipe, nowhere, circle};
    screen->showHeroList();
    EXPECT_EQ(screen->messageKind(), heroselect::kHeroFileNotRegular);
    EXPECT_EQ(screen->messageText(1), "SAVE2.CHR IS NOT A REGULAR FILE OR A");
    key(keycode::Enter);
    EXPECT_EQ(screen->page(), Page::kHeroList);
    // What the link led to came back and went again as a folder: no longer a link.
    slots.notRegular = {pipe, {SaveProblem::HeroUnreadable, "SAVE9.CHR"}, circle};
    screen->showHeroList();
    EXPECT_EQ(screen->messageKind(), heroselect::kHeroFileNotRegular);
    EXPECT_EQ(screen->messageText(1), "SAVE9.CHR IS NOT A REGULAR FILE OR A");
    key(keycode::Enter);
    EXPECT_EQ(screen->page(), Page::kHeroList);
}

// A new hero is refused as a saved one is while a save waits or the shared stash does not
// read, asked when the name is entered (the files may have changed since the list was read):
// the same notice, and no game.
TEST_F(HeroSelectTest, ANewHeroIsRefusedWithTheSavedHerosNoticeWhileHisStashCouldNotBeSaved) {
    const std::pair<SaveProblem, heroselect::MessageKind> cases[] = {
        {{SaveProblem::UnfinishedSave, "SAVE4.CHR"}, heroselect::kUnfinishedSave},
        {{SaveProblem::SaveKept, "SAVE4.CHR"}, heroselect::kUnfinishedSave},
        {{SaveProblem::StashDamaged, "SHARED.BOX"}, heroselect::kDamagedStash},
        {{SaveProblem::StashUnreadable, "SHARED.BOX"}, heroselect::kUnreadableStash},
        {{SaveProblem::StashIsFolder, "SHARED.BOX"}, heroselect::kStashIsFolder},
        {{SaveProblem::StashNotRegular, "SHARED.BOX"}, heroselect::kStashNotRegular},
        {{SaveProblem::LinkToNothing, "SHARED.BOX"}, heroselect::kStashLinkToNothing},
        {{SaveProblem::LinkInACircle, "SHARED.BOX"}, heroselect::kStashLinkInACircle},
    };
    for (const auto& [problem, kind] : cases) {
        SCOPED_TRACE(problemNotice(problem));
        slots.problem = SaveProblem{};
        slots.newHeroes = true;
        slots.askedNewHero = 0;
        toNamePage();
        GameManager::instance().reset();
        // Whatever hero an earlier test left in the process, none is called KAI until his game
        // starts.
        Player::instance().name.clear();
        keys("KAI");
        slots.newHeroes = false;
        slots.problem = problem;
        EXPECT_EQ(slots.askedNewHero, 0) << "asked at the start, not before";
        key(keycode::Enter);
        EXPECT_EQ(slots.askedNewHero, 1);
        ASSERT_EQ(screen->page(), Page::kMessagePage);
        EXPECT_EQ(screen->messageKind(), kind);
        std::string told;
        for (int line = 1; line < 4; ++line) told += screen->messageText(line) + " ";
        EXPECT_NE(told.find(problem.file + " "), std::string::npos) << told;
        EXPECT_EQ(GameManager::instance().pendingLevel, GameManager::kNoLevel) << "not started";
        EXPECT_NE(Player::instance().name, "KAI");
        key(keycode::Enter);  // OK: the list, the problem not told twice
        EXPECT_EQ(screen->page(), Page::kHeroList);
        EXPECT_THAT(screen->labels(), ElementsAre("NEW HERO"));
    }
    // Once the way is clear he starts.
    slots.problem = SaveProblem{};
    slots.newHeroes = true;
    toNamePage();
    keys("KAI");
    key(keycode::Enter);
    EXPECT_EQ(GameManager::instance().pendingLevel, 0);
}

// A listed hero who cannot be loaded is not started: the list says why with the file, and the
// player stays on it.
TEST_F(HeroSelectTest, AHeroThatCannotBeLoadedIsNotStartedAndTheListSaysWhy) {
    struct Case {
        SaveProblem problem;
        std::int32_t kind;
        std::array<const char*, 4> text;  // title and the three lines
    };
    const Case cases[] = {
        {{SaveProblem::UnfinishedSave, "SAVE4.CHR"},
         heroselect::kUnfinishedSave,
         {"UNFINISHED SAVE", "AN EARLIER SAVE WAITS TO BE FINISHED:",
          "SAVE4.CHR CANNOT BE WRITTEN. MAKE IT", "WRITABLE TO LOAD OR SAVE ANY HERO."}},
        {{SaveProblem::StashDamaged, "SHARED.BOX"},
         heroselect::kDamagedStash,
         {"DAMAGED SHARED STASH", "SHARED.BOX IS DAMAGED; NO HERO LOADS.",
          "PUT BACK A GOOD COPY, OR MOVE IT", "AWAY TO PLAY WITH AN EMPTY STASH."}},
        {{SaveProblem::StashIsFolder, "SHARED.BOX"},
         heroselect::kStashIsFolder,
         {"SHARED STASH IS A FOLDER", "A FOLDER STANDS WHERE SHARED.BOX",
          "SHOULD BE; NO HERO LOADS. MOVE IT", "AWAY TO PLAY WITH AN EMPTY STASH."}},
        {{SaveProblem::HeroUnreadable, "SAVE4.CHR"},
         heroselect::kHeroNotLoaded,
         {"HERO NOT LOADED", "SAVE4.CHR IS MISSING, DAMAGED OR",
          "UNREADABLE: THE HERO CANNOT BE", "STARTED. THE LOG FILE SAYS WHY."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text[0]);
        slots.heroes = {hero("ABEL", 4)};
        slots.problem = SaveProblem{};
        slots.loads = true;
        slots.askedToLoad.clear();
        open();
        GameManager::instance().reset();
        ASSERT_EQ(screen->page(), Page::kHeroList);
        // The files changed since the list was read.
        slots.loads = false;
        slots.problem = c.problem;
        key(keycode::Enter);  // ABEL: the difficulty page
        key(keycode::Enter);  // NORMAL
        EXPECT_THAT(slots.askedToLoad, ElementsAre(4));
        ASSERT_EQ(screen->page(), Page::kMessagePage);
        EXPECT_EQ(screen->messageKind(), c.kind);
        for (int line = 0; line < 4; ++line) EXPECT_EQ(screen->messageText(line), c.text[line]);
        EXPECT_EQ(GameManager::instance().pendingLevel, GameManager::kNoLevel) << "not started";
        EXPECT_NE(ResourceManager::instance().existingUiArtCache(), nullptr);
        key(keycode::Enter);  // OK: the list, the problem not told twice
        EXPECT_EQ(screen->page(), Page::kHeroList);
        EXPECT_THAT(screen->labels(), ElementsAre("ABEL", "NEW HERO"));
    }
}

// Every message line, with the longest file name a save problem names, is no wider than the
// widest line of the game's own messages (kinds 1 to 5), so it stays inside the dialog.
TEST(HeroSelectMessagesTest, EveryLineFitsTheDialog) {
    auto width = [](const std::string& text) {
        int w = 0;
        for (char c : text) w += fonts::characterAdvance(c, fonts::kMedium);
        return w;
    };
    int widest = 0;
    for (std::int32_t kind = 1; kind <= heroselect::kNoFreeSlot; ++kind) {
        for (const char* line : heroselect::message(static_cast<heroselect::MessageKind>(kind)).lines) {
            if (line) widest = std::max(widest, width(line));
        }
    }
    for (std::int32_t kind = heroselect::kDeleteFailed; kind <= heroselect::kHeroLinkInACircle;
         ++kind) {
        if (kind == heroselect::kLockedClass) continue;  // no title: a line of the class page
        const heroselect::Message& message = heroselect::message(static_cast<heroselect::MessageKind>(kind));
        ASSERT_NE(message.title, nullptr) << kind;
        EXPECT_LE(width(message.title), widest) << message.title;
        for (const char* line : message.lines) {
            const std::string text = heroselect::messageLine(line, "SAVE31.CHR");
            EXPECT_LE(width(text), widest) << text;
        }
    }
}

// A game whose last town could not be built.
struct RefusedGame : GameStart {
    void reset() override {}
    void chooseDifficulty(std::int32_t) override {}
    bool startNewHero(std::int32_t, std::int32_t, const std::string&) override { return true; }
    bool startSavedHero(std::int32_t, std::int32_t) override { return true; }
    void requestFirstLevel() override {}
    bool takeTownRefusal() override { return std::exchange(refused, false); }
    bool refused = true;
};

TEST_F(HeroSelectTest, ATownThatCouldNotBeBuiltIsToldOnTheWayBack) {
    RefusedGame game;
    if (!ResourceManager::instance().existingUiArtCache()) installMenuPictures();
    screen = std::make_unique<HeroSelectScreen>(80, 60, MenuController::instance(), game, &slots);
    screen->onEnter();
    EXPECT_EQ(screen->page(), Page::kMessagePage);
    EXPECT_EQ(screen->messageKind(), heroselect::kTownNotBuilt);
    screen->update(250);
    key(keycode::Enter);
    EXPECT_EQ(screen->page(), Page::kHeroList);
    screen->onEnter();
    EXPECT_EQ(screen->page(), Page::kHeroList) << "told once";
}

TEST_F(HeroSelectTest, AFailedDeleteShowsItsMessageThenTheListAsItIs) {
    slots.heroes = {hero("ABEL", 4), hero("BEN", 11)};
    slots.deleteFails = true;
    open();
    screen->activate(0, 1, false);
    clickRect(heroselect::answerRow(0));  // YES
    EXPECT_EQ(screen->page(), Page::kMessagePage);
    EXPECT_EQ(screen->messageKind(), heroselect::kDeleteFailed);
    EXPECT_STREQ(heroselect::message(heroselect::kDeleteFailed).title, "FAILED TO DELETE HERO");
    int scans = slots.scans;
    // The hero went from the disk behind the save manager's back: the list shows the disk.
    slots.heroes.erase(slots.heroes.begin());
    key(keycode::Escape);  // acts on the highlighted OK
    EXPECT_EQ(screen->page(), Page::kHeroList);
    EXPECT_EQ(slots.scans, scans + 1);
    EXPECT_THAT(screen->labels(), ElementsAre("BEN", "NEW HERO"));
}

TEST_F(HeroSelectTest, ScrollBarWithSevenLabelsAndWrappingAtBothEnds) {
    for (int i = 0; i < 5; ++i) slots.heroes.push_back(hero(std::string(1, char('A' + i)), i));
    open();
    EXPECT_FALSE(screen->showsScrollBar()) << "six labels fit the six rows";
    slots.heroes.push_back(hero("F", 5));
    open();
    ASSERT_EQ(screen->labels().size(), 7u);
    EXPECT_TRUE(screen->showsScrollBar());

    key(keycode::Up);
    EXPECT_EQ(screen->selection(), 6) << "UP from the first entry wraps to NEW HERO";
    EXPECT_EQ(screen->firstVisible(), 1) << "with the last six rows shown";
    key(keycode::Down);
    EXPECT_EQ(screen->selection(), 0) << "DOWN from NEW HERO wraps to the first entry";
    EXPECT_EQ(screen->firstVisible(), 0);

    struct Move {
        std::int32_t key, selection, first;
    } moves[] = {{keycode::Down, 1, 0}, {keycode::Down, 2, 0}, {keycode::Down, 3, 0},
                 {keycode::Down, 4, 0}, {keycode::Down, 5, 0}, {keycode::Down, 6, 1},
                 {keycode::Up, 5, 1},   {keycode::Up, 4, 1},   {keycode::Up, 0, 0}};
    for (const Move& m : moves) {
        if (m.selection == 0) {
            for (int i = 0; i < 4; ++i) key(keycode::Up);
        } else {
            key(m.key);
        }
        EXPECT_EQ(screen->selection(), m.selection);
        EXPECT_EQ(screen->firstVisible(), m.first) << m.selection;
    }

    // The arrows act as the keys while there is somewhere to go, pressed until the release.
    clickRect(heroselect::kScrollUp);
    EXPECT_EQ(screen->selection(), 0);
    EXPECT_FALSE(screen->upArrowPressed()) << "nothing above the first entry";
    clickRect(heroselect::kScrollDown);
    EXPECT_EQ(screen->selection(), 1);
    EXPECT_TRUE(screen->downArrowPressed());
    screen->onMouseUp({1, false, false, false, 0, 0});
    EXPECT_FALSE(screen->downArrowPressed());
    screen->onMouseWheel({4, false, false, false, 0, 0});
    EXPECT_EQ(screen->selection(), 2);
    screen->onMouseWheel({3, false, false, false, 0, 0});
    EXPECT_EQ(screen->selection(), 1);
    // A row click counts from the first visible entry.
    for (int i = 0; i < 5; ++i) key(keycode::Down);
    ASSERT_EQ(screen->firstVisible(), 1);
    clickRect(heroselect::listRow(0));
    EXPECT_EQ(screen->selection(), 1);
}

TEST_F(HeroSelectTest, AClickSelectsARowAndASecondClickOnItActivates) {
    slots.heroes = {hero("ABEL", 4), hero("BEN", 11, 2, 1)};
    open();
    clickRect(heroselect::listRow(1));
    EXPECT_EQ(screen->selection(), 1);
    EXPECT_EQ(screen->page(), Page::kHeroList);
    clickRect(heroselect::listRow(1));
    EXPECT_EQ(screen->page(), Page::kDifficultyPage);
    EXPECT_EQ(screen->chosen().name, "BEN");
    EXPECT_EQ(screen->workingSlot(), 1);

    // Rows below the last entry hold nothing to select.
    open();
    clickRect(heroselect::listRow(5));
    EXPECT_EQ(screen->selection(), 0);
    // Outside every rectangle: nothing.
    click(299, 258);
    click(300, 257 + 22);
    EXPECT_EQ(screen->selection(), 0);
    EXPECT_EQ(screen->page(), Page::kHeroList);
    // OK activates the selection; CANCEL leaves.
    click(281, 431);
    EXPECT_EQ(screen->page(), Page::kDifficultyPage);
    click(451, 431);  // the page's CANCEL
    EXPECT_EQ(screen->page(), Page::kHeroList);
    click(539, 451);  // the last pixel of the list's CANCEL
    EXPECT_EQ(screen->inputState(), MenuScreen::kLeaving);
}

TEST_F(HeroSelectTest, DifficultiesOpenByCompletedCountAndRefusalsShowTheirMessage) {
    for (std::int32_t completed = 0; completed <= 4; ++completed) {
        SCOPED_TRACE(completed);
        slots.heroes = {hero("ABEL", 4, completed)};
        open();
        key(keycode::Enter);
        ASSERT_EQ(screen->page(), Page::kDifficultyPage);
        EXPECT_THAT(screen->labels(), ElementsAre("NORMAL", "NIGHTMARE", "HELL", "DOOM"));
        EXPECT_EQ(screen->visibleRows(), 4);
        for (std::int32_t d = 0; d < 4; ++d) {
            EXPECT_EQ(screen->difficultyEnabled(d), d == 0 || completed >= d) << d;
        }
    }

    slots.heroes = {hero("ABEL", 4, 1)};
    open();
    key(keycode::Enter);
    clickRect(heroselect::difficultyRow(2));  // selects HELL
    clickRect(heroselect::difficultyRow(2));
    EXPECT_EQ(screen->page(), Page::kMessagePage);
    EXPECT_EQ(screen->messageKind(), heroselect::kHellLocked);
    EXPECT_STREQ(heroselect::message(heroselect::kHellLocked).lines[1],
                 "REQUIREMENTS FOR HELL DIFFICULTY.");
    clickRect(heroselect::answerRow(1));  // no second answer: ignored for a locked difficulty
    EXPECT_EQ(screen->page(), Page::kMessagePage);
    key(keycode::Enter);
    EXPECT_EQ(screen->page(), Page::kDifficultyPage);
    EXPECT_EQ(screen->chosen().name, "ABEL") << "the hero is still the chosen one";
}

TEST_F(HeroSelectTest, ALockedClassIsRefusedWithAMessageThatLeadsBackToTheClasses) {
    open();
    key(keycode::Enter);
    ASSERT_EQ(screen->page(), Page::kClassPage);
    EXPECT_THAT(screen->labels(), ElementsAre("WARRIOR", "ROGUE", "SORCEROR", "BARBARIAN",
                                              "NECROMANCER", "ASSASSIN"));
    EXPECT_EQ(screen->workingSlot(), 0);
    // By a second click on the row, by Enter and by OK alike.
    for (std::int32_t c = 3; c < 6; ++c) {
        clickRect(heroselect::listRow(c));  // selects it
        for (int way = 0; way < 3; ++way) {
            if (way == 0) clickRect(heroselect::listRow(c));
            if (way == 1) key(keycode::Enter);
            if (way == 2) clickRect(heroselect::pageButtons()[0].rect);
            ASSERT_EQ(screen->page(), Page::kMessagePage) << c << " " << way;
            EXPECT_EQ(screen->messageKind(), heroselect::kLockedClass);
            EXPECT_EQ(screen->messageText(1), "THIS CLASS CANNOT BE CHOSEN YET.");
            key(keycode::Enter);
            ASSERT_EQ(screen->page(), Page::kClassPage) << c << " " << way;
            EXPECT_EQ(screen->selection(), c) << "the refused class stays highlighted";
            EXPECT_TRUE(screen->entryDisabled(c));
        }
    }
    EXPECT_EQ(screen->chosen().heroClass, 5);
    key(keycode::Up);
    key(keycode::Up);
    key(keycode::Up);  // SORCEROR
    key(keycode::Enter);
    EXPECT_EQ(screen->page(), Page::kNamePage);
    EXPECT_EQ(screen->chosen().heroClass, 2);
    EXPECT_EQ(screen->chosen().strength, 15);
    EXPECT_EQ(screen->chosen().magic, 35);
    EXPECT_EQ(screen->chosen().slot, 0);
    EXPECT_EQ(screen->chosen().level, 1);
}

TEST_F(HeroSelectTest, NewHeroTakesTheFirstSlotNotPresent) {
    slots.heroes = {hero("A", 0), hero("B", 1), hero("C", 3)};
    open();
    key(keycode::Up);
    key(keycode::Enter);
    EXPECT_EQ(screen->workingSlot(), 2);

    slots.heroes.clear();
    for (int s = 0; s < 32; ++s) slots.heroes.push_back(hero("H" + std::to_string(s), s));
    open();
    key(keycode::Up);
    key(keycode::Enter);
    EXPECT_EQ(screen->page(), Page::kMessagePage);
    EXPECT_EQ(screen->messageKind(), heroselect::kNoFreeSlot);
    clickRect(heroselect::answerRow(0));
    EXPECT_EQ(screen->page(), Page::kHeroList);
    EXPECT_EQ(screen->labels().size(), 33u);
}

TEST_F(HeroSelectTest, NameRules) {
    toNamePage();
    keys("ab");
    EXPECT_EQ(screen->chosen().name, "AB") << "letters are stored as capitals";
    EXPECT_EQ(screen->lastCharacter(), 'B');
    // A held B repeats: a repeat within 250 ms of the last B enters nothing, one after it does.
    repeat('b');
    EXPECT_EQ(screen->chosen().name, "AB") << "a held letter's repeat within 250 ms";
    screen->update(249);
    repeat('B');
    EXPECT_EQ(screen->chosen().name, "AB");
    screen->update(1);
    EXPECT_EQ(screen->lastCharacter(), HeroSelectScreen::kNoCharacter);
    repeat('B');
    EXPECT_EQ(screen->chosen().name, "ABB");
    // A letter pressed anew is typed however quickly: "brakka" keeps both K.
    keys("k");
    repeat('k');
    keys("k");
    EXPECT_EQ(screen->chosen().name, "ABBKK");
    key(keycode::Backspace);
    key(keycode::Backspace);

    // Characters the medium font has no glyph for are dropped (ESC and the arrows among
    // them); the glyphs it has are kept.
    for (std::int32_t dropped : {keycode::Escape, keycode::Up, keycode::Left, std::int32_t('_'),
                                 std::int32_t('@'), std::int32_t('['), std::int32_t('~')}) {
        screen->update(250);
        key(dropped);
    }
    EXPECT_EQ(screen->page(), Page::kNamePage) << "ESC does not leave the name page";
    EXPECT_EQ(screen->chosen().name, "ABB");
    keys("1-'");
    EXPECT_EQ(screen->chosen().name, "ABB1-'");

    key(keycode::Backspace);
    key(keycode::Backspace);
    EXPECT_EQ(screen->chosen().name, "ABB1");
    keys("CDEFGHIJKLMNOPQRS");
    EXPECT_EQ(screen->chosen().name, "ABB1CDEFGHIJKLMN") << "16 characters at most";
    for (int i = 0; i < 20; ++i) key(keycode::Backspace);
    EXPECT_EQ(screen->chosen().name, "");
}

TEST_F(HeroSelectTest, EmptyOrBlankNameIsRefusedAndANameStartsTheGame) {
    toNamePage();
    key(keycode::Enter);
    EXPECT_EQ(screen->page(), Page::kNamePage) << "no name";
    keys(" ");
    screen->update(250);
    keys(" ");
    ASSERT_EQ(screen->chosen().name, "  ");
    key(keycode::Enter);
    click(341, 431);  // OK
    EXPECT_EQ(screen->page(), Page::kNamePage) << "blanks are no name";
    EXPECT_EQ(GameManager::instance().pendingLevel, GameManager::kNoLevel);

    keys("KAI");
    key(keycode::Enter);
    GameManager& game = GameManager::instance();
    EXPECT_EQ(game.pendingLevel, 0);
    EXPECT_EQ(game.arrivalKind, GameManager::kArrivalNewGame);
    EXPECT_EQ(game.seed, 0u);
    EXPECT_EQ(game.difficulty, 0);
    EXPECT_EQ(Player::instance().name, "  KAI");
    EXPECT_EQ(Player::instance().heroClass, 0);
    EXPECT_EQ(MenuController::instance().screenNumber(), MenuController::kNone);
    EXPECT_EQ(ResourceManager::instance().existingUiArtCache(), nullptr)
        << "the menu pictures are freed for the game";
}

TEST_F(HeroSelectTest, SavedHeroStartsInTheChosenDifficulty) {
    slots.heroes = {hero("ABEL", 4, 3, 1)};
    open();
    key(keycode::Enter);
    key(keycode::Up);  // DOOM
    key(keycode::Enter);
    GameManager& game = GameManager::instance();
    EXPECT_EQ(screen->chosenDifficulty(), 3);
    EXPECT_EQ(game.difficulty, 3);
    EXPECT_EQ(game.pendingLevel, 0);
    EXPECT_EQ(game.arrivalKind, GameManager::kArrivalNewGame);
    Player& player = Player::instance();
    EXPECT_EQ(player.heroCode, 8) << "a saved rogue, loaded at its first save";
    EXPECT_EQ(player.slot, 4);
    EXPECT_EQ(player.name, "LOAD");
    EXPECT_EQ(MenuController::instance().screenNumber(), MenuController::kNone);
}

TEST_F(HeroSelectTest, InputWaitsForTheGuard) {
    screen = std::make_unique<HeroSelectScreen>(80, 60, MenuController::instance(),
                                                GameManager::instance(), &slots);
    screen->onEnter();
    EXPECT_TRUE(container->cursorShown());
    screen->update(249);
    key(keycode::Enter);
    click(311, 431);
    EXPECT_EQ(screen->page(), Page::kHeroList);
    screen->update(1);
    key(keycode::Enter);
    EXPECT_EQ(screen->page(), Page::kClassPage);
}

// ---- on the real save files ----

class HeroSelectSaveTest : public HeroSelectTest {
  protected:
    void startNewHero(const std::string& name) {
        open(&saveManagerSlots());
        key(keycode::Up);
        key(keycode::Enter);
        ASSERT_EQ(screen->page(), Page::kClassPage);
        nameWarrior(name);
        ASSERT_EQ(GameManager::instance().pendingLevel, 0);
    }
    // On the class page: the warrior chosen, and the name typed and entered.
    void nameWarrior(const std::string& name) {
        key(keycode::Enter);
        screen->update(250);
        keys(name);
        key(keycode::Enter);
    }
};

TEST_F(HeroSelectSaveTest, NewHeroIsOnDiskWhenItsGameStartsAndListedNext) {
    startNewHero("KAI");
    EXPECT_TRUE(std::filesystem::exists("Data/player_save/save0.chr"));
    EXPECT_EQ(Player::instance().heroCode, 0) << "saved: the code is spent";
    startNewHero("BO");
    EXPECT_TRUE(std::filesystem::exists("Data/player_save/save1.chr"));

    open(&saveManagerSlots());
    EXPECT_THAT(screen->labels(), ElementsAre("BO", "KAI", "NEW HERO"));
    EXPECT_EQ(screen->records()[1].slot, 0);
    EXPECT_EQ(screen->records()[1].level, 1);
    EXPECT_EQ(screen->records()[1].strength, 30) << "a new warrior's attributes";
    EXPECT_EQ(screen->records()[1].vitality, 25);

    // Deleted after YES: gone from the list and from the disk.
    key(keycode::Down);
    screen->activate(0, 1, false);
    key(keycode::Enter);
    EXPECT_THAT(screen->labels(), ElementsAre("BO", "NEW HERO"));
    EXPECT_FALSE(std::filesystem::exists("Data/player_save/save0.chr"));
    EXPECT_TRUE(std::filesystem::exists("Data/player_save/save1.chr"));

    // A file that went behind the list's back cannot be deleted: message 4, and the list
    // comes back as the disk has it.
    std::filesystem::remove("Data/player_save/save1.chr");
    screen->activate(0, 1, false);
    key(keycode::Enter);
    EXPECT_EQ(screen->messageKind(), heroselect::kDeleteFailed);
    key(keycode::Enter);
    EXPECT_THAT(screen->labels(), ElementsAre("NEW HERO"));
}

// On the real files: a hero whose shared stash went bad after the list was read is not started.
TEST_F(HeroSelectSaveTest, AHeroWhoseFilesDoNotLoadIsNotStarted) {
    startNewHero("KAI");
    open(&saveManagerSlots());
    ASSERT_EQ(screen->page(), Page::kHeroList);
    GameManager::instance().reset();
    testsupport::writeFile("Data/player_save/shared.box", "no stash at all");
    key(keycode::Enter);  // KAI: the difficulty page
    key(keycode::Enter);  // NORMAL
    ASSERT_EQ(screen->page(), Page::kMessagePage);
    EXPECT_EQ(screen->messageKind(), heroselect::kDamagedStash);
    EXPECT_EQ(screen->messageText(1), "SHARED.BOX IS DAMAGED; NO HERO LOADS.");
    EXPECT_EQ(GameManager::instance().pendingLevel, GameManager::kNoLevel);
    EXPECT_NE(Player::instance().name, "LOAD") << "no stand-in hero is set up";
    key(keycode::Enter);
    EXPECT_EQ(screen->page(), Page::kHeroList) << "told once";
}

// On the real files: two hero files that do not read are each named in a message of their own,
// and kept as they are.
TEST_F(HeroSelectSaveTest, EachDamagedHeroFileIsNamedAndKept) {
    startNewHero("KAI");
    testsupport::writeFile("Data/player_save/save3.chr", "not a hero");
    testsupport::writeFile("Data/player_save/save12.chr", std::string(64, '\x5a'));
    open(&saveManagerSlots());
    for (const char* file : {"SAVE3.CHR", "SAVE12.CHR"}) {
        ASSERT_EQ(screen->page(), Page::kMessagePage) << file;
        EXPECT_EQ(screen->messageKind(), heroselect::kDamagedHero);
        EXPECT_EQ(screen->messageText(1), std::string(file) + " CANNOT BE READ: ITS HERO IS");
        key(keycode::Enter);
    }
    EXPECT_EQ(screen->page(), Page::kHeroList);
    EXPECT_THAT(screen->labels(), ElementsAre("KAI", "NEW HERO"));
    EXPECT_EQ(testsupport::readFile("Data/player_save/save3.chr"), "not a hero");
    EXPECT_EQ(testsupport::readFile("Data/player_save/save12.chr"), std::string(64, '\x5a'));
}

TEST_F(HeroSelectSaveTest, WithEverySlotTakenNoHeroIsMadeAndNothingIsWritten) {
    startNewHero("KAI");
    namespace fs = std::filesystem;
    for (int s = 1; s < 32; ++s) {
        fs::copy_file("Data/player_save/save0.chr",
                      "Data/player_save/save" + std::to_string(s) + ".chr");
    }
    auto listing = [] {
        std::vector<std::pair<std::string, std::uintmax_t>> files;
        for (const auto& f : fs::recursive_directory_iterator(".")) {
            if (f.is_regular_file() && f.path().filename() != "log.txt") {
                files.emplace_back(f.path().string(), f.file_size());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    };
    const auto before = listing();
    const auto stamp = fs::last_write_time("Data/player_save/save0.chr");
    open(&saveManagerSlots());
    ASSERT_EQ(screen->labels().size(), 33u);
    key(keycode::Up);
    key(keycode::Enter);
    EXPECT_EQ(screen->messageKind(), heroselect::kNoFreeSlot);
    key(keycode::Enter);
    EXPECT_EQ(screen->page(), Page::kHeroList);
    EXPECT_THAT(listing(), ElementsAreArray(before));
    EXPECT_EQ(fs::last_write_time("Data/player_save/save0.chr"), stamp);
}

// On the real files: a named pipe at the shared stash and at a hero file and a link to itself
// at another are never waited on, each is told with its name, no hero starts while the stash is
// a pipe, and none of them is written over.
TEST_F(HeroSelectSaveTest, PipesAndLinksThatCannotBeFollowedAreToldByNameAndNeverWaitedOn) {
    startNewHero("KAI");
    const std::string stash = "Data/player_save/shared.box";
    ::unlink(stash.c_str());
    ASSERT_EQ(::mkfifo(stash.c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo("Data/player_save/save1.chr", 0644), 0);
    ASSERT_EQ(::symlink("save2.chr", "Data/player_save/save2.chr"), 0);
    auto kinds = [] {
        std::vector<mode_t> modes;
        for (const char* name : {"shared.box", "save1.chr", "save2.chr"}) {
            struct stat st {};
            ::lstat((std::string("Data/player_save/") + name).c_str(), &st);
            modes.push_back(st.st_mode & S_IFMT);
        }
        return modes;
    };
    ASSERT_THAT(kinds(), ElementsAre(S_IFIFO, S_IFIFO, S_IFLNK));

    testsupport::HangGuard guard({stash, "Data/player_save/save1.chr"});
    open(&saveManagerSlots());
    GameManager::instance().reset();
    EXPECT_EQ(screen->messageKind(), heroselect::kStashNotRegular);
    EXPECT_EQ(screen->messageText(1), "SHARED.BOX IS NOT A REGULAR FILE; NO");
    key(keycode::Enter);
    EXPECT_EQ(screen->messageKind(), heroselect::kHeroFileNotRegular);
    EXPECT_EQ(screen->messageText(1), "SAVE1.CHR IS NOT A REGULAR FILE OR A");
    key(keycode::Enter);
    EXPECT_EQ(screen->messageKind(), heroselect::kHeroLinkInACircle);
    EXPECT_EQ(screen->messageText(1), "SAVE2.CHR IS A LINK THAT LEADS ROUND");
    key(keycode::Enter);
    ASSERT_EQ(screen->page(), Page::kHeroList);
    EXPECT_THAT(screen->labels(), ElementsAre("KAI", "NEW HERO"));
    key(keycode::Enter);  // KAI: the difficulty page
    key(keycode::Enter);  // NORMAL: refused
    EXPECT_EQ(screen->messageKind(), heroselect::kStashNotRegular);
    key(keycode::Enter);
    key(keycode::Up);  // NEW HERO
    key(keycode::Enter);
    key(keycode::Enter);  // the warrior
    screen->update(250);
    keys("BO");
    key(keycode::Enter);  // refused
    EXPECT_EQ(screen->messageKind(), heroselect::kStashNotRegular);
    EXPECT_FALSE(guard.stop()) << "the hero list waited on a pipe";

    EXPECT_EQ(GameManager::instance().pendingLevel, GameManager::kNoLevel) << "no game started";
    EXPECT_THAT(kinds(), ElementsAre(S_IFIFO, S_IFIFO, S_IFLNK)) << "nothing written over";
    EXPECT_FALSE(std::filesystem::exists("Data/player_save/save3.chr"));
}

// On the real files: a shared stash and a hero file that are links whose target is gone are
// told as links that lead to nothing, each by its name; every hero and a new one are refused
// while the stash is such a link, and neither link is written over.
TEST_F(HeroSelectSaveTest, LinksThatLeadToNothingAreToldAsSuchAndRefuseEveryHero) {
    startNewHero("KAI");
    const std::string stash = "Data/player_save/shared.box";
    ::unlink(stash.c_str());
    ASSERT_EQ(::symlink("/nonexistent/drive/shared.box", stash.c_str()), 0);
    ASSERT_EQ(::symlink("gone.chr", "Data/player_save/save1.chr"), 0);

    open(&saveManagerSlots());
    GameManager::instance().reset();
    ASSERT_EQ(screen->page(), Page::kMessagePage);
    EXPECT_EQ(screen->messageKind(), heroselect::kStashLinkToNothing);
    EXPECT_EQ(screen->messageText(0), "SHARED STASH LEADS TO NOTHING");
    EXPECT_EQ(screen->messageText(1), "SHARED.BOX IS A LINK TO NOTHING; NO");
    key(keycode::Enter);
    EXPECT_EQ(screen->messageKind(), heroselect::kHeroLinkToNothing);
    EXPECT_EQ(screen->messageText(0), "HERO FILE LEADS TO NOTHING");
    EXPECT_EQ(screen->messageText(1), "SAVE1.CHR IS A LINK TO NOTHING: ITS");
    key(keycode::Enter);
    ASSERT_EQ(screen->page(), Page::kHeroList);
    EXPECT_THAT(screen->labels(), ElementsAre("KAI", "NEW HERO"));
    key(keycode::Enter);  // KAI: the difficulty page
    key(keycode::Enter);  // NORMAL: refused
    EXPECT_EQ(screen->messageKind(), heroselect::kStashLinkToNothing);
    key(keycode::Enter);
    key(keycode::Up);  // NEW HERO
    key(keycode::Enter);
    nameWarrior("BO");
    EXPECT_EQ(screen->messageKind(), heroselect::kStashLinkToNothing);
    EXPECT_EQ(GameManager::instance().pendingLevel, GameManager::kNoLevel) << "no game started";
    EXPECT_EQ(std::filesystem::read_symlink(stash), "/nonexistent/drive/shared.box");
    EXPECT_EQ(std::filesystem::read_symlink("Data/player_save/save1.chr"), "gone.chr");
    EXPECT_FALSE(std::filesystem::exists("Data/player_save/gone.chr"));
}

// On the real files: a folder where the shared stash should be, and the name entered: the same
// notice as for a saved hero, no game, no file.
TEST_F(HeroSelectSaveTest, ANewHeroIsNotStartedWhileAFolderStandsForTheStash) {
    std::filesystem::create_directories("Data/player_save/shared.box");
    open(&saveManagerSlots());
    GameManager::instance().reset();
    EXPECT_EQ(screen->messageKind(), heroselect::kStashIsFolder);
    key(keycode::Enter);
    key(keycode::Enter);  // NEW HERO
    nameWarrior("KAI");
    ASSERT_EQ(screen->page(), Page::kMessagePage);
    EXPECT_EQ(screen->messageKind(), heroselect::kStashIsFolder);
    EXPECT_EQ(screen->messageText(1), "A FOLDER STANDS WHERE SHARED.BOX");
    EXPECT_EQ(GameManager::instance().pendingLevel, GameManager::kNoLevel);
    EXPECT_FALSE(std::filesystem::exists("Data/player_save/save0.chr"));
    key(keycode::Enter);
    EXPECT_EQ(screen->page(), Page::kHeroList);
    EXPECT_THAT(screen->labels(), ElementsAre("NEW HERO"));
}

// On the real files: while the hero's save waits for a file that cannot be replaced, no new
// hero is started, with the notice of the waiting save.
TEST_F(HeroSelectSaveTest, ANewHeroIsNotStartedWhileASaveWaits) {
    startNewHero("KAI");
    testsupport::ImmutableFile locked("Data/player_save/save0.chr");
    if (!locked.held()) GTEST_SKIP() << locked.whyNot();
    EXPECT_FALSE(SaveManager::instance().saveCharacter(Player::instance(), false));
    ASSERT_TRUE(SaveManager::instance().saveKept());
    open(&saveManagerSlots());
    GameManager::instance().reset();
    EXPECT_EQ(screen->messageKind(), heroselect::kUnfinishedSave);
    key(keycode::Enter);
    key(keycode::Up);  // NEW HERO
    key(keycode::Enter);
    nameWarrior("BO");
    ASSERT_EQ(screen->page(), Page::kMessagePage);
    EXPECT_EQ(screen->messageKind(), heroselect::kUnfinishedSave);
    EXPECT_EQ(screen->messageText(2), "SAVE0.CHR CANNOT BE WRITTEN. MAKE IT");
    EXPECT_EQ(GameManager::instance().pendingLevel, GameManager::kNoLevel);
    EXPECT_FALSE(std::filesystem::exists("Data/player_save/save1.chr"));
    EXPECT_TRUE(std::filesystem::exists("Data/player_save/save.journal"));
}

}  // namespace
