// The hero selection's pages, what activating their entries and buttons does, the keys and
// clicks that lead there, and starting a game with the chosen hero.
#include "ui/HeroSelectScreen.h"

#include <algorithm>
#include <cctype>

#include "audio/SoundSet.h"
#include "common/KeyCodes.h"
#include "gfx/Font.h"
#include "ports/GameHost.h"
#include "ports/GameStart.h"
#include "ports/ManagerPorts.h"
#include "ports/MenuSwitcher.h"
#include "saves/SaveManager.h"
#include "ui/HeroSelectTables.h"
#include "ui/HeroSlots.h"
#include "ui/MenuDrawing.h"
#include "ui/MenuInput.h"
#include "world/assets/UiArtCache.h"
#include "world/assets/UiArtTable.h"

using namespace heroselect;

namespace {

// Moves the player through the hero selection, from the list to class, name, difficulty, deletion
// or a message, and into a game. Keys and clicks are turned into activate() calls, which go to the
// handler for page_; the handler opens the next page or starts the game. Each show method begins
// with clearPage(), which empties labels_ and records_, so whatever must outlive a page is first
// copied to chosen_ or workingSlot_. Returning to the list scans the saves again and may put a
// message about them in its place.
constexpr std::int32_t kYes = 0;
// Both numbers are positions in the labels showDeleteConfirmation() sets, so they must change with
// that order.
constexpr std::int32_t kNo = 1;

// A name of blanks only is no name.
bool blankName(const std::string& name) {
    // all_of holds for an empty range, so a name with no characters counts as blank too.
    return std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; });
}

}  // namespace

// A null slots makes the screen work on the save manager's slots; passing one puts another source
// of heroes in their place.
HeroSelectScreen::HeroSelectScreen(std::int32_t originX, std::int32_t originY, MenuSwitcher& menus,
                                   GameStart& game, HeroSlots* slots)
    : MenuScreen(originX, originY, menus),
      game_(game),
      slots_(slots ? *slots : saveManagerSlots()) {}

HeroSelectScreen::~HeroSelectScreen() = default;

void HeroSelectScreen::onEnter() {
    GameHost* host = GameHost::current();
    ScreenPort* screen = host ? host->screen() : nullptr;
    // Stays null when there is no host or the host has no screen.
    context_ = screen ? screen->context() : nullptr;
    if (host) host->setCursorShown(true);
    sounds_->setMuted(false);
    // Asks for the artwork on entry, so that it need not wait for the first drawing.
    for (int id :
         {uiart::kHeroSelect, uiart::kMainMenu, uiart::kScrollBackground, uiart::kScrollThumb}) {
        art().loadImage(id);
    }
    for (int id : {uiart::kScrollArrow, uiart::kSmallLogo, uiart::kFocus16, uiart::kKutas}) {
        art().getSheet(id);
    }
    logo_.reset();
    focus_.reset();
    caretTimer_ = 0;
    repeatGuard_ = 0;
    waitForInput();
    selection_ = 0;
    firstVisible_ = 0;
    // What has been told is forgotten before the list is built, so that each visit to the screen
    // reports the problems still present once more.
    damagedTold_.clear();
    notRegularTold_.clear();
    damagedToTell_.clear();
    problemTold_ = SaveProblem{};
    showHeroList();
    // The game that sent the player back says why.
    if (game_.takeTownRefusal()) showMessage(kTownNotBuilt);
}

void HeroSelectScreen::onActivate() {
    if (GameHost* host = GameHost::current()) host->setCursorShown(false);
    menus_.showScreen(MenuSwitcher::kMainMenu);
}

// ---- pages ----

void HeroSelectScreen::clearPage(Page page, std::int32_t rows) {
    // chosen_, workingSlot_ and the message fields are not touched. References into records_ do
    // not survive this call, so callers copy the record they need beforehand.
    labels_.clear();
    records_.clear();
    page_ = page;
    visibleRows_ = rows;
    selection_ = 0;
    firstVisible_ = 0;
}

// Builds the list completely before looking for problems, as a message replaces the page by way of
// clearPage(). At most one message is shown per call; dismissing it leads back here, and the next
// one gets its turn.
void HeroSelectScreen::showHeroList() {
    clearPage(kHeroList, kListRows);
    upPressed_ = downPressed_ = false;
    workingSlot_ = -1;
    // Scanned on each return, since the saves may have changed meanwhile, for example by a
    // deletion.
    slots_.scanSlots();
    records_ = slots_.presentSlots();
    // Byte order of the names, as the file stores them.
    std::stable_sort(records_.begin(), records_.end(),
                     [](const HeroSummary& a, const HeroSummary& b) { return a.name < b.name; });
    for (const HeroSummary& record : records_) labels_.push_back(record.name);
    // Always the last label and without a record of its own: 3 heroes give 4 labels, and index 3
    // is NEW HERO. newHeroSelected() relies on this place.
    labels_.push_back("NEW HERO");
    // What stands in the way of every hero is told first, then each hero left off the list; each
    // once, not at every return to the list.
    const SaveProblem problem = slots_.saveProblem();
    if (problem != problemTold_ && tellSaveProblem(problem)) return;
    // Reached with a problem already told or one that has no message here. Storing None also
    // forgets the earlier problem, so it is told again if it comes back.
    problemTold_ = problem;
    if (tellNotRegularFile()) return;
    tellDamagedFile();
}

// damagedTold_ holds the damaged slots of the previous call, damagedToTell_ those still waiting
// for their message. With slots 1 and 4 damaged, the first call queues both and shows 1, the next
// finds nothing new and shows 4, and the third shows nothing.
void HeroSelectScreen::tellDamagedFile() {
    const std::vector<int> damaged = slots_.damagedSlots();
    auto among = [](const std::vector<int>& slots, int slot) {
        return std::find(slots.begin(), slots.end(), slot) != slots.end();
    };
    for (int slot : damaged) {
        if (!among(damagedTold_, slot)) damagedToTell_.push_back(slot);
    }
    // A file mended before its turn is not told.
    damagedToTell_.erase(std::remove_if(damagedToTell_.begin(), damagedToTell_.end(),
                                        [&](int slot) { return !among(damaged, slot); }),
                         damagedToTell_.end());
    // Replaced rather than added to, so a slot that is mended drops out and is queued again if it
    // is damaged later.
    damagedTold_ = damaged;
    if (damagedToTell_.empty()) return;
    showMessage(kDamagedHero);
    // Set after showMessage(), which clears the file name; the other tell methods keep the same
    // order.
    messageFile_ = shownFileName(savePath(damagedToTell_.front()));
    damagedToTell_.erase(damagedToTell_.begin());
}

// Returns whether a message page was opened. On false the page is unchanged, and the caller has to
// decide what the player sees instead.
bool HeroSelectScreen::tellSaveProblem(const SaveProblem& problem) {
    MessageKind kind = kNoMessage;
    switch (problem.kind) {
        case SaveProblem::UnfinishedSave:
        case SaveProblem::SaveKept:
            kind = kUnfinishedSave;
            break;
        case SaveProblem::StashDamaged:
            kind = kDamagedStash;
            break;
        case SaveProblem::StashUnreadable:
            kind = kUnreadableStash;
            break;
        case SaveProblem::StashIsFolder:
            kind = kStashIsFolder;
            break;
        case SaveProblem::HeroUnreadable:
            kind = kHeroNotLoaded;
            break;
        case SaveProblem::StashNotRegular:
            kind = kStashNotRegular;
            break;
        // On the list only the shared stash is told so: a hero file that is such a link is
        // among the files that lead to no regular file.
        case SaveProblem::LinkToNothing:
            kind = kStashLinkToNothing;
            break;
        case SaveProblem::LinkInACircle:
            kind = kStashLinkInACircle;
            break;
        // These kinds have no message on this screen, so the page and problemTold_ stay as they
        // are.
        case SaveProblem::None:
        case SaveProblem::CannotWrite:
        case SaveProblem::LinkFolderRefused:
        case SaveProblem::LinkShared:
            return false;
    }
    showMessage(kind);
    messageFile_ = problem.file;
    // Remembered here as well, because startNewHero() and startSavedHero() call this directly; the
    // list then does not repeat the same problem on return.
    problemTold_ = problem;
    return true;
}

// Shows one file per call, the first not yet told, and returns true if it did. Further files
// follow on later returns to the list.
bool HeroSelectScreen::tellNotRegularFile() {
    const std::vector<SaveProblem> files = slots_.notRegularFiles();
    auto among = [](const std::vector<SaveProblem>& list, const SaveProblem& file) {
        return std::find(list.begin(), list.end(), file) != list.end();
    };
    // A file mended since (or gone bad another way) is forgotten: should it go bad again, it
    // is told again.
    notRegularTold_.erase(
        std::remove_if(notRegularTold_.begin(), notRegularTold_.end(),
                       [&](const SaveProblem& told) { return !among(files, told); }),
        notRegularTold_.end());
    for (const SaveProblem& file : files) {
        // Compared as a whole problem, so a file whose kind has changed counts as a new one.
        if (among(notRegularTold_, file)) continue;
        notRegularTold_.push_back(file);
        MessageKind kind = kHeroFileNotRegular;
        if (file.kind == SaveProblem::LinkToNothing) kind = kHeroLinkToNothing;
        if (file.kind == SaveProblem::LinkInACircle) kind = kHeroLinkInACircle;
        showMessage(kind);
        messageFile_ = file.file;
        return true;
    }
    return false;
}

// Picks the lowest number below 32 that no listed hero holds: with 0, 1 and 3 in use, the new hero
// gets 2. When none is left, a message page opens instead, so callers cannot count on being on the
// class page afterwards.
void HeroSelectScreen::showClassPage() {
    std::vector<bool> taken(32, false);
    for (const HeroSummary& record : slots_.presentSlots()) {
        if (record.slot >= 0 && record.slot < 32) taken[record.slot] = true;
    }
    auto free = std::find(taken.begin(), taken.end(), false);
    if (free == taken.end()) {
        showMessage(kNoFreeSlot);
        return;
    }
    workingSlot_ = static_cast<std::int32_t>(free - taken.begin());
    clearPage(kClassPage, kListRows);
    // Labels and records are added in pairs, so one index serves both, for drawing as well as for
    // activateClass().
    for (std::int32_t c = 0; c < kClassCount; ++c) {
        labels_.push_back(className(c));
        records_.push_back(classRecord(c));
    }
}

void HeroSelectScreen::showNamePage() {
    clearPage(kNamePage, kListRows);
    // Only the name is emptied: chosen_ already carries the class and slot picked on the class
    // page.
    chosen_.name.clear();
    repeatGuard_ = kRepeatGuardMs;
    caretTimer_ = kCaretMs;
    lastCharacter_ = kNoCharacter;
    caretVisible_ = true;
}

void HeroSelectScreen::showDifficultyPage() {
    clearPage(kDifficultyPage, kDifficultyRows);
    for (std::int32_t d = 0; d < kDifficultyRows; ++d) {
        labels_.push_back(difficultyName(d));
        // Difficulty 0 is always open and each other one needs as many completed as its number.
        // With 1 completed, 0 and 1 are open and 2 is locked.
        difficultyEnabled_[d] = d == 0 || chosen_.difficultiesCompleted >= d;
    }
}

void HeroSelectScreen::showDeleteConfirmation() {
    workingSlot_ = selection_;
    // Copied before clearPage() empties records_; the question shows this name and the deletion
    // uses this slot. The selection must be on a hero, as NEW HERO has no record.
    chosen_ = records_[selection_];
    clearPage(kDeletePage, 2);
    labels_ = {"YES", "NO"};
}

void HeroSelectScreen::showMessage(MessageKind kind) {
    clearPage(kMessagePage, 1);
    messageKind_ = kind;
    // Cleared so that a message without a file does not show the name from an earlier one. Callers
    // with a file set it afterwards.
    messageFile_.clear();
    labels_ = {"OK"};
}

std::string HeroSelectScreen::messageText(std::int32_t line) const {
    const Message& text = message(messageKind_);
    if (line == 0) return messageLine(text.title, messageFile_);
    return line >= 1 && line <= 3 ? messageLine(text.lines[line - 1], messageFile_) : "";
}

bool HeroSelectScreen::newHeroSelected() const {
    return selection_ == static_cast<std::int32_t>(labels_.size()) - 1;
}

bool HeroSelectScreen::showsScrollBar() const {
    // NEW HERO counts as a row, so the bar appears once the heroes alone fill kListRows.
    return page_ == kHeroList && static_cast<std::int32_t>(labels_.size()) > kListRows;
}

// Decides only how an entry is drawn. The activation methods make their own test and answer a
// locked choice with a message.
bool HeroSelectScreen::entryDisabled(std::int32_t index) const {
    if (page_ == kClassPage) return index >= kFirstLockedClass;
    if (page_ == kDifficultyPage) return index >= 0 && index < 4 && !difficultyEnabled_[index];
    return false;
}

// ---- activation ----

void HeroSelectScreen::select() const {
    sounds_->playItemFlat(kMenuSelectSound, 1.0f);
}

// With entry true, index is the row acted on. With entry false, button counts: 0 is the first
// button on the page, and -1 stands for Escape.
void HeroSelectScreen::activate(std::int32_t index, std::int32_t button, bool entry) {
    switch (page_) {
        case kHeroList:
            activateHeroList(index, button, entry);
            break;
        case kClassPage:
            activateClass(index, button, entry);
            break;
        case kNamePage:
            activateName(button);
            break;
        case kDifficultyPage:
            activateDifficulty(index, button, entry);
            break;
        case kDeletePage:
            activateDeleteConfirmation(index);
            break;
        case kMessagePage:
            activateMessage(index);
            break;
    }
}

void HeroSelectScreen::activateHeroList(std::int32_t index, std::int32_t button, bool entry) {
    if (entry) {
        select();
        // The first click on a hero only highlights it, and a second one opens it. Enter passes
        // the highlighted row itself and so acts at once.
        if (index != selection_) {
            selection_ = index;
            return;
        }
        if (newHeroSelected()) {
            showClassPage();
            return;
        }
        // Has to be set before showDifficultyPage(), which clears records_ and reads the completed
        // difficulties from chosen_.
        chosen_ = records_[index];
        workingSlot_ = index;
        showDifficultyPage();
        return;
    }
    if (button == 0) {
        // Passing selection_ as the row makes the button act like Enter, without the highlighting
        // step.
        activateHeroList(selection_, 0, true);
    } else if (button == 1) {
        // Returns without a sound, matching the dimmed button: there is no record to delete.
        if (newHeroSelected()) return;
        select();
        showDeleteConfirmation();
    } else if (button == 2 || button == -1) {
        select();
        leave();
    }
}

// Shared by the class and difficulty pages. Returns true only when the choice is final; a click on
// another row just moves the highlight, and any button but the first goes back to the list. index
// is changed for the button: with selection 2, OK turns the 0 passed in into 2.
bool HeroSelectScreen::choiceConfirmed(std::int32_t& index, std::int32_t button, bool entry) {
    if (!entry) {
        if (button != 0) {
            select();
            showHeroList();
            return false;
        }
        // OK acts on the highlighted entry.
        index = selection_;
    }
    select();
    if (index != selection_) {
        selection_ = index;
        return false;
    }
    return true;
}

void HeroSelectScreen::activateClass(std::int32_t index, std::int32_t button, bool entry) {
    if (!choiceConfirmed(index, button, entry)) return;
    chosen_ = records_[index];
    // The class record comes from a table, so the slot found by showClassPage() is filled in here.
    chosen_.slot = workingSlot_;
    if (index < kFirstLockedClass) {
        showNamePage();
    } else {
        showMessage(kLockedClass);
    }
}

void HeroSelectScreen::activateName(std::int32_t button) {
    if (button != 0) {
        select();
        showHeroList();
        return;
    }
    // OK on a blank name does nothing, not even a sound, and the player stays on the page.
    if (blankName(chosen_.name)) return;
    select();
    startNewHero();
}

void HeroSelectScreen::activateDifficulty(std::int32_t index, std::int32_t button, bool entry) {
    if (!choiceConfirmed(index, button, entry)) return;
    // Tested here because a locked difficulty can still be highlighted and confirmed.
    if (!difficultyEnabled_[index]) {
        showMessage(lockedDifficulty(index));
        return;
    }
    chosenDifficulty_ = index;
    startSavedHero();
}

void HeroSelectScreen::activateDeleteConfirmation(std::int32_t index) {
    select();
    if (index == kYes) {
        // Uses the slot in the copied record, not workingSlot_, which holds the row of the sorted
        // list on this path.
        if (slots_.deleteSlot(chosen_.slot)) {
            showHeroList();
        } else {
            showMessage(kDeleteFailed);
        }
    } else if (index == kNo) {
        showHeroList();
    }
}

void HeroSelectScreen::activateMessage(std::int32_t index) {
    if (messageKind_ == kLockedClass) {
        // Back to the classes, the refused one still highlighted.
        select();
        const std::int32_t refused = chosen_.heroClass;
        showClassPage();
        // showClassPage() may have opened the message about slots instead, which has a single
        // entry, so the row is restored only on the class page.
        if (page_ == kClassPage) selection_ = refused;
    } else if (!refusesDifficulty(messageKind_)) {
        select();
        showHeroList();
    } else if (index == 0) {
        select();
        showDifficultyPage();
    }
}

// ---- starting a game ----

void HeroSelectScreen::startNewHero() {
    // Refused as a saved hero is while a save waits or the shared stash does not read: each of
    // his saves would leave out the stash, and what he put into it would be lost.
    if (!slots_.newHeroStarts()) {
        // When the problem has no message of its own, the list is shown, so the player does not
        // stay on the name page without an answer.
        if (!tellSaveProblem(slots_.saveProblem())) showHeroList();
        return;
    }
    // A new hero skips the difficulty page and starts on the first one.
    chosenDifficulty_ = 0;
    startGame(false);
}

void HeroSelectScreen::startSavedHero() {
    // A hero that cannot be loaded is not started: the list says why and stays.
    if (!slots_.heroLoads(chosen_.slot)) {
        if (!tellSaveProblem(slots_.saveProblem())) {
            // Covers a failed load for which saveProblem() gives nothing to tell here: the general
            // message, with no file named.
            tellSaveProblem({SaveProblem::HeroUnreadable, std::string()});
        }
        return;
    }
    startGame(true);
}

void HeroSelectScreen::startGame(bool saved) {
    // Reset comes first, so that the difficulty, hero and level asked for below apply to the new
    // game.
    game_.reset();
    game_.chooseDifficulty(chosenDifficulty_);
    if (saved) {
        // The slot comes from chosen_, because workingSlot_ holds a list row for a saved hero. For
        // a new hero workingSlot_ is the free slot itself.
        game_.startSavedHero(chosen_.slot, chosen_.heroClass);
    } else {
        game_.startNewHero(workingSlot_, chosen_.heroClass, chosen_.name);
    }
    game_.requestFirstLevel();
    menus_.showScreen(MenuSwitcher::kNone);
    releaseMenuArtwork();
}

// ---- input ----

void HeroSelectScreen::moveUp() {
    const auto count = static_cast<std::int32_t>(labels_.size());
    --selection_;
    if (selection_ < firstVisible_) firstVisible_ = selection_;
    // Above the first entry the selection wraps to the last, with the view moved to the end: 5
    // entries and 3 visible rows give selection 4 and first row 2. A list shorter than the view
    // keeps first row 0.
    if (selection_ < 0) {
        selection_ = count - 1;
        firstVisible_ = std::max(0, count - visibleRows_);
    }
    sounds_->playItemFlat(kMenuMoveSound, 1.0f);
}

void HeroSelectScreen::moveDown() {
    const auto count = static_cast<std::int32_t>(labels_.size());
    ++selection_;
    // Scrolls just far enough to show the selection on the bottom row: with 3 visible rows from 0,
    // moving to 3 makes row 1 the first.
    if (selection_ - visibleRows_ >= firstVisible_) firstVisible_ = selection_ - visibleRows_ + 1;
    if (selection_ >= count) selection_ = firstVisible_ = 0;
    sounds_->playItemFlat(kMenuMoveSound, 1.0f);
}

void HeroSelectScreen::nameKey(const KeyEvent& event) {
    std::int32_t key = event.key;
    // Names are kept in capitals; folding first also lets the repeat test below compare like with
    // like.
    if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
    // The guard slows a held key's repeat; a key pressed again is a letter typed again, however
    // quickly ("BRAKKA" keeps both K).
    if (event.repeated && key == static_cast<unsigned char>(lastCharacter_) && repeatGuard_ > 0) {
        return;
    }
    // Leaves before the guard is set, so holding Backspace is not slowed by it.
    if (key == keycode::Backspace) {
        if (!chosen_.name.empty()) chosen_.name.pop_back();
        return;
    }
    if (key == keycode::Enter) {
        activate(0, 0, false);
        return;
    }
    // Checked on the full key value, since the cast to char would make other keys look like
    // letters: 321 would become 65, an A.
    const bool character = key > 0 && key < 256;
    const char c = static_cast<char>(key);
    if (character && static_cast<std::int32_t>(chosen_.name.size()) < kMaxNameLength &&
        Font::hasGlyph(c, kMenuMediumFont)) {
        chosen_.name += c;
    }
    // Restarted after each key that gets this far, so a held letter is added again only once
    // kRepeatGuardMs has run out.
    repeatGuard_ = kRepeatGuardMs;
    lastCharacter_ = c;
}

void HeroSelectScreen::onKeyDown(const KeyEvent& event) {
    if (!takingInput()) return;
    // The name page has no entries to move through, so its keys are handled apart.
    if (page_ == kNamePage) {
        nameKey(event);
        return;
    }
    if (event.key == keycode::Enter) {
        activate(selection_, 0, true);
    } else if (event.key == keycode::Escape) {
        if (page_ == kDeletePage) {
            // Escape never deletes: it answers NO here, presses OK on a message and otherwise acts
            // as button -1, which goes back to the list or, from the list, leaves.
            activate(kNo, 0, true);
        } else if (page_ == kMessagePage) {
            activate(selection_, 0, true);
        } else {
            activate(0, -1, false);
        }
    } else if (event.key == keycode::Up) {
        moveUp();
    } else if (event.key == keycode::Down) {
        moveDown();
    }
}

void HeroSelectScreen::onMouseWheel(const MouseEvent& event) {
    if (!takingInput()) return;
    if (event.button == kWheelUpButton) moveUp();
    if (event.button == kWheelDownButton) moveDown();
}

// Releases both arrows wherever the pointer is, so one pressed and then left does not stay drawn
// as pressed.
void HeroSelectScreen::onMouseUp(const MouseEvent&) {
    upPressed_ = downPressed_ = false;
}

void HeroSelectScreen::onMouseDown(const MouseEvent& event) {
    if (!takingInput()) return;
    // Rows and buttons are laid out relative to the screen's origin, so the click is brought into
    // the same terms.
    const std::int32_t x = event.x - originX();
    const std::int32_t y = event.y - originY();
    const auto count = static_cast<std::int32_t>(labels_.size());
    // A row without an entry (a short hero list) is no entry: it would select nothing.
    auto clickRows = [&](std::int32_t rows, Rect (*row)(std::int32_t)) {
        for (std::int32_t r = 0; r < rows; ++r) {
            if (!row(r).contains(x, y)) continue;
            const std::int32_t index = firstVisible_ + r;
            if (index < count) activate(index, 0, true);
            // True for an empty row as well, so that a click there is not tried against the
            // buttons.
            return true;
        }
        return false;
    };
    auto clickButtons = [&](const auto& buttons) {
        for (std::size_t b = 0; b < buttons.size(); ++b) {
            if (!buttons[b].rect.contains(x, y)) continue;
            activate(0, static_cast<std::int32_t>(b), false);
            return true;
        }
        return false;
    };
    switch (page_) {
        case kHeroList:
            if (kScrollUp.contains(x, y)) {
                // Tested before moving, so the arrows stop at the ends of the list, where the keys
                // and the wheel wrap around.
                if (selection_ >= 1) {
                    moveUp();
                    upPressed_ = true;
                }
                return;
            }
            if (kScrollDown.contains(x, y)) {
                if (selection_ < count - 1) {
                    moveDown();
                    downPressed_ = true;
                }
                return;
            }
            if (!clickRows(kListRows, listRow)) clickButtons(listButtons());
            return;
        case kClassPage:
            if (!clickRows(kListRows, listRow)) clickButtons(pageButtons());
            return;
        case kNamePage:
            clickButtons(pageButtons());
            return;
        case kDifficultyPage:
            if (!clickRows(kDifficultyRows, difficultyRow)) clickButtons(pageButtons());
            return;
        case kDeletePage:
        case kMessagePage:
            for (std::int32_t r = 0; r < 2; ++r) {
                if (answerRow(r).contains(x, y)) activate(r, 0, true);
            }
            return;
    }
}

void HeroSelectScreen::update(std::int32_t milliseconds) {
    logo_.advance(art().getSheet(uiart::kSmallLogo), milliseconds);
    focus_.advance(art().getSheet(uiart::kFocus16), milliseconds);
    caretTimer_ -= milliseconds;
    if (caretTimer_ <= 0) {
        // Starts a full period again instead of carrying the excess over, so a long frame flips
        // the caret only once.
        caretTimer_ = kCaretMs;
        caretVisible_ = !caretVisible_;
    }
    if (repeatGuard_ > 0) repeatGuard_ -= milliseconds;
    if (repeatGuard_ <= 0) {
        repeatGuard_ = 0;
        // Once the guard has run out the last key is forgotten, and a held key may add its letter
        // again.
        lastCharacter_ = kNoCharacter;
    }
    runInputGuard(milliseconds);
}
