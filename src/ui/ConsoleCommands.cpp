// The console's commands: "$PLAYER" among the player commands and the "@" debug commands, each
// replacing the typed line with its reply.
#include <string>
#include <vector>

#include "ui/Console.h"
#include "ui/ConsoleWords.h"

namespace {

using Words = std::vector<std::string>;

const char kUnrecognized[] = "UNORECOGNIZED COMMAND";
// Quest numbers run from 0 to 29.
constexpr std::int32_t kQuestCount = 30;

// 1 for "ON", 0 for "OFF", -1 for any other word.
int onOff(const std::string& word) {
    // The match is exact. The -1 lets callers turn away a word such as "MAYBE" before they change
    // a setting.
    if (word == "ON") return 1;
    if (word == "OFF") return 0;
    return -1;
}

std::string cellText(std::int32_t x, std::int32_t y) {
    return std::to_string(x) + "," + std::to_string(y);
}

// One question of "@QUEST": its word, the mask tested against the quest's state, and the reply
// when that bit is set.
struct QuestQuestion {
    const char* word;
    std::int32_t stateBit;
    const char* yes;
};

// Each mask is a single bit, so several questions can be true at once: a state of 6 answers yes to
// both "ELIGIBLE?" and "STARTED?".
constexpr QuestQuestion kQuestQuestions[] = {
    {"ELIGIBLE?", 2, "QUEST ELIGIBLE"},
    {"STARTED?", 4, "QUEST STARTED"},
    {"COMPLETE?", 8, "QUEST COMPLETE"},
    {"FINISHED?", 16, "QUEST FINISHED"},
};

// A failed save's reply, in the message box's words where the save files say what stood in its
// way: the file, what is wrong with it, what to do. A kept save is no lost one.
std::string notSavedReply(const SaveProblem& problem) {
    const std::string notice = problemNotice(problem);
    // Tested first, so that a kept save is not reported as "NOT SAVED". In the other case an empty
    // notice also drops the colon.
    if (problem.kind == SaveProblem::SaveKept) return "CHARACTER SAVE KEPT: " + notice;
    return notice.empty() ? "CHARACTER NOT SAVED" : "CHARACTER NOT SAVED: " + notice;
}

}  // namespace

// Accepts exactly two words, as in "$PLAYER 5"; an extra word makes the command unrecognized.
// Every path replaces the text, so the typed line itself is not shown.
void Console::runCommand(ConsoleLine& line) {
    const Words words = consolewords::split(line.text);
    if (words.size() != 2 || words[0] != "$PLAYER") {
        line.text = kUnrecognized;
        return;
    }
    const std::int32_t power = consolewords::number(words[1]);
    // Both ends, 0 and 10, are allowed. The game is told only when the power really changes.
    if (power < 0 || power > 10) {
        line.text = "MONSTER POWER OUT OF RANGE (0-10)";
    } else if (power == game_->monsterPower()) {
        line.text = "NEW MONSTER POWER EQUALS CURRENT";
    } else {
        game_->setMonsterPower(power);
        line.text = "NEW MONSTER POWER: " + std::to_string(power);
    }
}

// Asks the reply methods in turn, and the first non-empty answer wins. An empty string means "not
// my command", so a method that has done its work must return some text, or the later ones are
// asked too and the line may end as unrecognized. The methods read words[0] unchecked, which is
// why an empty word list is kept from them.
void Console::runDebugCommand(ConsoleLine& line) {
    const Words words = consolewords::split(line.text);
    std::string reply;
    if (!words.empty()) {
        if (reply.empty()) reply = pathDebugReply(words);
        if (reply.empty()) reply = questReply(words);
        if (reply.empty() && words[0] == "@CLICK" && words.size() >= 3) reply = "OK";
        if (reply.empty()) reply = viewReply(words);
        if (reply.empty()) reply = heroPlaceReply(words);
        if (reply.empty()) reply = effectReply(words);
        if (reply.empty()) reply = characterReply(words);
    }
    line.text = reply.empty() ? kUnrecognized : reply;
}

std::string Console::pathDebugReply(const Words& words) {
    if (words[0] != "@PATHDEBUG" || words.size() < 2) return "";
    const int on = onOff(words[1]);
    // Leaves before the setting is touched; past this point the value is 0 or 1.
    if (on < 0) return "";
    game_->setPathDebug(on == 1);
    return on ? "PATHDEBUG ENABLED" : "PATHDEBUG DISABLED";
}

// The question comes before the number, as in "@QUEST STARTED? 7". A state of 4 then answers
// "QUEST STARTED" and a state of 2 answers "NOT". A number out of range or an unknown question
// gives an empty reply, which ends as an unrecognized command.
std::string Console::questReply(const Words& words) const {
    if (words[0] != "@QUEST" || words.size() < 3) return "";
    const std::int32_t id = consolewords::number(words[2]);
    if (id < 0 || id >= kQuestCount) return "";
    if (words[1] == "GETSTAGE") {
        return std::to_string(id) + " QUEST STAGE: " + std::to_string(game_->questStage(id));
    }
    for (const QuestQuestion& question : kQuestQuestions) {
        if (words[1] != question.word) continue;
        return (game_->questState(id) & question.stateBit) ? question.yes : "NOT";
    }
    return "";
}

// Both view switches share the parsing of the ON or OFF word; the first word decides which setting
// is changed.
std::string Console::viewReply(const Words& words) {
    const bool debugView = words[0] == "@DEBUGVIEW";
    if ((!debugView && words[0] != "@DEVVIEW") || words.size() < 2) return "";
    const int on = onOff(words[1]);
    if (on < 0) return "";
    if (debugView) {
        game_->setDebugView(on == 1);
        return on ? "DEBUGVIEW MODE ENABLED" : "DEBUGVIEW MODE DISABLED";
    }
    game_->setDevView(on == 1);
    return on ? "DEVVIEW MODE ENABLED" : "DEVVIEW MODE DISABLED";
}

// The hero's cell is fetched before the word is looked at, so it is also read for later commands
// such as "@EFF" that pass through here.
std::string Console::heroPlaceReply(const Words& words) const {
    const TilePoint cell = game_->heroCell();
    if (words[0] == "@ATM") return game_->heroName() + " AT MIN " + cellText(cell.x, cell.y);
    if (words[0] == "@ATT") {
        // A tile spans two cells each way, and the halves round down: cell 45,30 lies on tile
        // 22,15.
        return game_->heroName() + " AT TIL " + cellText(cell.x / 2, cell.y / 2) +
               ", TILE_ID = " + std::to_string(game_->heroTileId());
    }
    return "";
}

// The words give x, y and then the kind, while spawnEffect takes the kind first: "@EFF 40 52 3"
// makes kind 3 at 40, 52.
std::string Console::effectReply(const Words& words) {
    if (words[0] != "@EFF" || words.size() < 4) return "";
    const std::int32_t x = consolewords::number(words[1]);
    const std::int32_t y = consolewords::number(words[2]);
    const std::int32_t kind = consolewords::number(words[3]);
    // A kind the graphics table lacks has no picture to make the effect of.
    if (!game_->effectKindKnown(kind)) return "NO EFFECT KIND " + std::to_string(kind);
    game_->spawnEffect(kind, x, y);
    return std::to_string(kind) + "  EFFECT AT: " + std::to_string(x) + " " + std::to_string(y);
}

std::string Console::characterReply(const Words& words) {
    if (words[0] != "@CHAR" || words.size() < 2) return "";
    const std::string& what = words[1];
    if (what == "SAVE") {
        // The reason is asked for only after the save has failed, and it goes into the reply.
        if (game_->saveHero()) return "CHARACTER SAVED";
        return notSavedReply(game_->saveFailure());
    }
    // Without a third word "MAKE" gets no reply here and ends as an unrecognized command.
    if (what == "MAKE" && words.size() >= 3) {
        // A second slot holding the same hero would double its private stash.
        return "CHARACTER NOT CREATED: A HERO KEEPS ONE SLOT";
    }
    if (what == "LOAD") return game_->loadHero() ? "CHARACTER LOADED" : "CHARACTER NOT LOADED";
    if (what == "RESET") {
        game_->resetAttributePoints();
        return "POINTS RESETED";
    }
    return "";
}
