// Out-of-game screen 4, the road into a game: the saved heroes sorted by name, a new hero made
// by class and name, a difficulty for a saved hero, deleting a hero after a confirmation, and
// the messages of refusals and failures. One object with six pages.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ports/HeroSummary.h"
#include "saves/SaveProblem.h"
#include "ui/HeroSelectTables.h"
#include "ui/MenuScreen.h"
#include "ui/SheetAnimation.h"

class GameStart;
class HeroSlots;

class HeroSelectScreen : public MenuScreen {
  public:
    enum Page : std::int32_t {
        kHeroList = 0,
        kClassPage = 1,
        kNamePage = 2,
        kDifficultyPage = 3,
        kDeletePage = 4,
        kMessagePage = 5
    };
    static constexpr std::int32_t kRepeatGuardMs = 250;
    static constexpr std::int32_t kCaretMs = 250;
    // The last character when none was typed within the repeat guard.
    static constexpr char kNoCharacter = '_';

    // game: where a chosen hero starts its game. slots: where the heroes are listed and
    // deleted; the save manager's when null.
    HeroSelectScreen(std::int32_t originX, std::int32_t originY, MenuSwitcher& menus,
                     GameStart& game, HeroSlots* slots = nullptr);
    ~HeroSelectScreen() override;

    void onEnter() override;
    // Back to the main menu once the screen has faded out after CANCEL.
    void onActivate() override;
    void onMouseDown(const MouseEvent& event) override;
    void onMouseWheel(const MouseEvent& event) override;
    // Releases the pressed scroll arrows.
    void onMouseUp(const MouseEvent& event) override;
    void onKeyDown(const KeyEvent& event) override;
    void render(RenderContext* context) override;
    void update(std::int32_t milliseconds) override;
    const char* screenName() const override { return "hero selection"; }

    // The pages; each empties the labels and records first and puts the selection on top.
    void showHeroList();
    void showClassPage();
    void showNamePage();
    void showDifficultyPage();
    void showDeleteConfirmation();
    void showMessage(heroselect::MessageKind kind);
    // An entry (entry set, by index) or a button (entry clear, by number; -1 is ESC) of the
    // current page.
    void activate(std::int32_t index, std::int32_t button, bool entry);

    Page page() const { return page_; }
    std::int32_t visibleRows() const { return visibleRows_; }
    std::int32_t selection() const { return selection_; }
    std::int32_t firstVisible() const { return firstVisible_; }
    std::int32_t workingSlot() const { return workingSlot_; }
    heroselect::MessageKind messageKind() const { return messageKind_; }
    // The message's title (0) or line (1 to 3) as drawn, its file named.
    std::string messageText(std::int32_t line) const;
    std::int32_t chosenDifficulty() const { return chosenDifficulty_; }
    const std::vector<std::string>& labels() const { return labels_; }
    const std::vector<HeroSummary>& records() const { return records_; }
    const HeroSummary& chosen() const { return chosen_; }
    bool difficultyEnabled(std::int32_t d) const { return difficultyEnabled_[d] != 0; }
    bool upArrowPressed() const { return upPressed_; }
    bool downArrowPressed() const { return downPressed_; }
    bool caretVisible() const { return caretVisible_; }
    std::int32_t repeatGuard() const { return repeatGuard_; }
    char lastCharacter() const { return lastCharacter_; }
    // Whether the list shows the scroll bar (more labels than rows).
    bool showsScrollBar() const;
    // Whether an entry of the current page is drawn dimmed and cannot be chosen.
    bool entryDisabled(std::int32_t index) const;

  private:
    void clearPage(Page page, std::int32_t rows);
    void moveUp();
    void moveDown();
    void nameKey(const KeyEvent& event);
    void select() const;  // the titlslct sound
    void activateHeroList(std::int32_t index, std::int32_t button, bool entry);
    // A list page's click: the page's other button goes back to the hero list, OK and a click
    // on the highlighted entry choose it, a click on another entry only highlights it. True
    // when `index` (OK: the highlighted entry) is chosen.
    bool choiceConfirmed(std::int32_t& index, std::int32_t button, bool entry);
    void activateClass(std::int32_t index, std::int32_t button, bool entry);
    void activateName(std::int32_t button);
    void activateDifficulty(std::int32_t index, std::int32_t button, bool entry);
    void activateDeleteConfirmation(std::int32_t index);
    void activateMessage(std::int32_t index);
    bool newHeroSelected() const;
    // The message of what keeps heroes from loading, with its file; false when there is none.
    bool tellSaveProblem(const SaveProblem& problem);
    // The message of the first hero file that leads to no regular file and was not told yet;
    // false when there is none.
    bool tellNotRegularFile();
    // The message of the next damaged hero file the player has not been told of, with its name;
    // nothing when there is none.
    void tellDamagedFile();
    // Leaving the menus for the game with a new or a saved hero.
    void startNewHero();
    void startSavedHero();
    void startGame(bool saved);

    // Drawing, one page at a time (HeroSelectDrawing.cpp).
    void drawPage(RenderContext* context);
    void drawScrollBar();
    void drawEntries(RenderContext* context, bool difficulties);
    void drawButtons(RenderContext* context, bool listButtons);
    void drawHeroInformation(RenderContext* context, const HeroSummary* record);
    void drawFocus(std::int32_t x, std::int32_t y, std::int32_t width);
    void drawTitles(RenderContext* context, const char* title, const char* heading);
    void drawNameAndCaret(RenderContext* context);
    void drawDialog(RenderContext* context);

    GameStart& game_;
    HeroSlots& slots_;
    RenderContext* context_ = nullptr;
    std::vector<HeroSummary> records_;
    std::vector<std::string> labels_;
    bool upPressed_ = false;
    bool downPressed_ = false;
    std::array<std::uint8_t, 4> difficultyEnabled_{};
    bool caretVisible_ = true;
    std::int32_t repeatGuard_ = 0;
    std::int32_t caretTimer_ = 0;
    char lastCharacter_ = kNoCharacter;
    Page page_ = kHeroList;
    std::int32_t visibleRows_ = 6;
    std::int32_t selection_ = 0;
    std::int32_t firstVisible_ = 0;
    HeroSummary chosen_;
    std::int32_t workingSlot_ = -1;
    heroselect::MessageKind messageKind_ = heroselect::kNoMessage;
    // The damaged slots the player was last told of, and those of them whose message is still
    // to come, one after the other.
    std::vector<int> damagedTold_;
    // The hero files that are no regular file the player was told of, each with why.
    std::vector<SaveProblem> notRegularTold_;
    std::vector<int> damagedToTell_;
    // The save files' problem the player was last told of, and the file the message names.
    SaveProblem problemTold_;
    std::string messageFile_;
    std::int32_t chosenDifficulty_ = 0;
    SheetAnimation logo_;
    SheetAnimation focus_;
};
