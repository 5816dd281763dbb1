// The console's commands: each typed line against the reply it shows, what the commands do to
// the game, and the refusals that keep the hero's files and the level safe.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/Console.h"
#include "ui/ConsoleDouble.h"
#include "ui/ConsoleWords.h"

namespace {

using consoletest::GameDouble;
using consoletest::GameRecord;

struct CommandRig {
    // Declared before the console because members are destroyed in reverse order: the record must
    // outlive the game double that refers to it.
    GameRecord record;
    Console console{std::make_unique<GameDouble>(record)};

    // Types the line as submitted text and answers the line the console shows for it.
    const ConsoleLine& submit(const std::string& text) {
        console.openEntry();
        console.setInput(text);
        console.submit();
        // This refers to a line in the console's own list, so read it before submitting again. A
        // line that adds nothing must not be submitted here, since back() needs at least one
        // entry.
        return console.lines().back();
    }
};

struct ReplyCase {
    const char* typed;
    const char* shown;
};

TEST(ConsoleCommandsTest, EveryCommandShowsItsReply) {
    // A double blank makes an empty word in between, so "$PLAYER  5" has three words and is
    // refused, while a trailing blank adds none. 4294967301 is 2^32 + 5 and -4294967291 is -2^32 +
    // 5: wrapped to 32 bits, both would pass as 5. "X" reads as 0, which is within the range.
    // Quest numbers run from 0 to 29. A tile is half the cell, rounded down: 31,45 lies in 15,22.
    const ReplyCase cases[] = {
        {"$PLAYER 11", "MONSTER POWER OUT OF RANGE (0-10)"},
        {"$PLAYER -1", "MONSTER POWER OUT OF RANGE (0-10)"},
        {"$PLAYER 3", "NEW MONSTER POWER EQUALS CURRENT"},
        {"$PLAYER 5", "NEW MONSTER POWER: 5"},
        {"$PLAYER 5 ", "NEW MONSTER POWER: 5"},
        {"$PLAYER  5", "UNORECOGNIZED COMMAND"},
        {"$PLAYER 5 6", "UNORECOGNIZED COMMAND"},
        {"$PLAYER", "UNORECOGNIZED COMMAND"},
        {"$PLAYERS 5", "UNORECOGNIZED COMMAND"},
        // Numbers past the int32 range read as its limits, never wrapped into range.
        {"$PLAYER 4294967301", "MONSTER POWER OUT OF RANGE (0-10)"},
        {"$PLAYER -4294967291", "MONSTER POWER OUT OF RANGE (0-10)"},
        {"$PLAYER X", "NEW MONSTER POWER: 0"},
        {"@PATHDEBUG ON", "SYS: PATHDEBUG ENABLED"},
        {"@PATHDEBUG OFF", "SYS: PATHDEBUG DISABLED"},
        {"@PATHDEBUG ON X", "SYS: PATHDEBUG ENABLED"},
        {"@PATHDEBUG", "SYS: UNORECOGNIZED COMMAND"},
        {"@PATHDEBUG MAYBE", "SYS: UNORECOGNIZED COMMAND"},
        {"@QUEST ELIGIBLE? 4", "SYS: NOT"},
        {"@QUEST STARTED? 4", "SYS: QUEST STARTED"},
        {"@QUEST COMPLETE? 4", "SYS: NOT"},
        {"@QUEST FINISHED? 2", "SYS: QUEST FINISHED"},
        {"@QUEST GETSTAGE 4", "SYS: 4 QUEST STAGE: 6"},
        {"@QUEST GETSTAGE 29", "SYS: 29 QUEST STAGE: 0"},
        {"@QUEST STARTED? 30", "SYS: UNORECOGNIZED COMMAND"},
        {"@QUEST STARTED? -1", "SYS: UNORECOGNIZED COMMAND"},
        {"@QUEST STARTED?", "SYS: UNORECOGNIZED COMMAND"},
        {"@QUEST WHEN? 4", "SYS: UNORECOGNIZED COMMAND"},
        {"@CLICK 1 2", "SYS: OK"},
        {"@CLICK 1", "SYS: UNORECOGNIZED COMMAND"},
        {"@DEBUGVIEW ON", "SYS: DEBUGVIEW MODE ENABLED"},
        {"@DEBUGVIEW OFF", "SYS: DEBUGVIEW MODE DISABLED"},
        {"@DEBUGVIEW", "SYS: UNORECOGNIZED COMMAND"},
        {"@DEVVIEW ON", "SYS: DEVVIEW MODE ENABLED"},
        {"@DEVVIEW OFF", "SYS: DEVVIEW MODE DISABLED"},
        {"@DEVVIEW YES", "SYS: UNORECOGNIZED COMMAND"},
        {"@ATM", "SYS: HERO AT MIN 31,45"},
        {"@ATM 1 2", "SYS: HERO AT MIN 31,45"},
        {"@ATT", "SYS: HERO AT TIL 15,22, TILE_ID = 212"},
        {"@EFF 10 12 3", "SYS: 3  EFFECT AT: 10 12"},
        {"@EFF 10 12", "SYS: UNORECOGNIZED COMMAND"},
        {"@EFF 10 12 51", "SYS: NO EFFECT KIND 51"},
        {"@EFF 10 12 -1", "SYS: NO EFFECT KIND -1"},
        {"@CHAR SAVE", "SYS: CHARACTER SAVED"},
        {"@CHAR LOAD", "SYS: CHARACTER LOADED"},
        {"@CHAR RESET", "SYS: POINTS RESETED"},
        {"@CHAR MAKE 3", "SYS: CHARACTER NOT CREATED: A HERO KEEPS ONE SLOT"},
        {"@CHAR MAKE", "SYS: UNORECOGNIZED COMMAND"},
        {"@CHAR", "SYS: UNORECOGNIZED COMMAND"},
        {"@CHAR DROP", "SYS: UNORECOGNIZED COMMAND"},
        {"@", "SYS: UNORECOGNIZED COMMAND"},
    };
    for (const ReplyCase& c : cases) {
        // A new rig for each row, because commands change the game: after one "$PLAYER 5" the next
        // would be answered as equal to the current power.
        CommandRig rig;
        const ConsoleLine& line = rig.submit(c.typed);
        EXPECT_EQ(line.text, c.shown) << c.typed;
        // Replies to @ commands are kind 2 and those to $ commands kind 4; the table holds no
        // plain chat, which has a kind of its own.
        EXPECT_EQ(line.kind, c.typed[0] == '@' ? 2 : 4) << c.typed;
        EXPECT_EQ(line.remainingMs, 10000) << c.typed;
    }
}

TEST(ConsoleCommandsTest, CommandsReachTheGame) {
    CommandRig rig;
    rig.submit("$PLAYER 5");
    EXPECT_EQ(rig.submit("$PLAYER 5").text, "NEW MONSTER POWER EQUALS CURRENT");
    // The second, equal request is answered but never handed to the game, so the power was set
    // once.
    EXPECT_EQ(rig.record.powersSet, (std::vector<std::int32_t>{5}));

    rig.submit("@PATHDEBUG ON");
    rig.submit("@DEBUGVIEW ON");
    rig.submit("@DEVVIEW OFF");
    EXPECT_EQ(rig.record.pathDebug, 1);
    EXPECT_EQ(rig.record.debugView, 1);
    EXPECT_EQ(rig.record.devView, 0);

    rig.submit("@EFF 10 12 3");
    rig.submit("@EFF 10 12 51");
    // The first number is past the int32 range and becomes 2147483647; the -5 goes through as
    // typed.
    rig.submit("@EFF 99999999999 -5 7");
    // The refused kind makes nothing; the cell's bounds are the level's to check, unwrapped.
    const std::vector<std::vector<std::int32_t>> effects = {{3, 10, 12}, {7, 2147483647, -5}};
    // The record puts the kind first, whereas the command is typed with the cell first and the
    // kind last.
    EXPECT_EQ(rig.record.effects, effects);

    rig.submit("@CHAR RESET");
    EXPECT_EQ(rig.record.resets, 1);
}

TEST(ConsoleCommandsTest, CharacterFilesAreNeverCopiedOrReportedFalsely) {
    CommandRig rig;
    // A copy in a second slot would hand the hero's private stash to two heroes.
    EXPECT_EQ(rig.submit("@CHAR MAKE 5").text, "SYS: CHARACTER NOT CREATED: A HERO KEEPS ONE SLOT");
    // The refusal comes before any attempt to write.
    EXPECT_EQ(rig.record.saves, 0);

    rig.record.saveWorks = false;
    rig.record.loadWorks = false;
    EXPECT_EQ(rig.submit("@CHAR SAVE").text, "SYS: CHARACTER NOT SAVED");
    EXPECT_EQ(rig.submit("@CHAR LOAD").text, "SYS: CHARACTER NOT LOADED");
    // Failed attempts count as well, so the 1 is the failed save alone and shows that the refused
    // MAKE added none.
    EXPECT_EQ(rig.record.saves, 1);
    EXPECT_EQ(rig.record.loads, 1);
}

// A failed save answers what the save files found in its way, in the message box's words: the
// file, what is wrong and what to do. A save kept beside the files is no lost one.
TEST(ConsoleCommandsTest, AFailedSaveAnswersItsFileAndWhatToDo) {
    // Each row pairs a problem and its file with the whole reply. Only the kept save avoids the
    // words NOT SAVED, though the save call fails in every row; an empty problem leaves the bare
    // reply.
    const struct {
        SaveProblem failure;
        const char* shown;
    } cases[] = {
        {{SaveProblem::SaveKept, "SAVE4.CHR"},
         "SYS: CHARACTER SAVE KEPT: IT WAITS FOR SAVE4.CHR, WHICH CANNOT BE WRITTEN. MAKE THE FILE "
         "WRITABLE: THE NEXT START OR SAVE FINISHES IT, AND NO HERO LOADS OR SAVES UNTIL THEN."},
        {{SaveProblem::UnfinishedSave, "SAVE4.CHR"},
         "SYS: CHARACTER NOT SAVED: AN EARLIER SAVE IS WAITING TO BE FINISHED, BUT SAVE4.CHR "
         "CANNOT BE WRITTEN. MAKE THE FILE WRITABLE: THE NEXT START OR SAVE FINISHES IT, AND NO "
         "HERO LOADS OR SAVES UNTIL THEN."},
        {{SaveProblem::CannotWrite, "SHARED.BOX"},
         "SYS: CHARACTER NOT SAVED: SHARED.BOX CANNOT BE WRITTEN. MAKE THE FILE AND ITS FOLDER "
         "WRITABLE."},
        {{}, "SYS: CHARACTER NOT SAVED"},
    };
    for (const auto& c : cases) {
        CommandRig rig;
        rig.record.saveWorks = false;
        rig.record.saveFailure = c.failure;
        EXPECT_EQ(rig.submit("@CHAR SAVE").text, c.shown);
    }
    // Here the save works, and the problem still on record must not show: it is reported only when
    // the save itself fails.
    CommandRig rig;
    rig.record.saveFailure = {SaveProblem::UnfinishedSave, "SAVE4.CHR"};
    EXPECT_EQ(rig.submit("@CHAR SAVE").text, "SYS: CHARACTER SAVED")
        << "a problem of a save before";
}

// Each blank closes the word before it, even an empty one, and whatever is left at the end counts
// only if it is not empty. So two blanks in a row or a leading blank give an empty word, a
// trailing blank gives none, and an empty line gives no words at all.
TEST(ConsoleWordsTest, WordsEndAtEverySpace) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(consolewords::split("$PLAYER 5"), (Words{"$PLAYER", "5"}));
    EXPECT_EQ(consolewords::split("$PLAYER  5"), (Words{"$PLAYER", "", "5"}));
    EXPECT_EQ(consolewords::split("$PLAYER 5 "), (Words{"$PLAYER", "5"}));
    EXPECT_EQ(consolewords::split(" A"), (Words{"", "A"}));
    EXPECT_EQ(consolewords::split(""), Words{});
}

TEST(ConsoleWordsTest, NumbersReadLikeTheRunTimeLibraryWithinInt32) {
    // An optional sign and then digits are read up to the first other character; with no digits
    // the answer is 0. Values out of range stop at the nearer limit. The lowest int32 is written
    // as -2147483647 - 1 because 2147483648 does not fit an int before the minus is applied.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"12", 12},
        {"-1", -1},
        {"+7", 7},
        {"5X", 5},
        {"X5", 0},
        {"", 0},
        {"-", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999999999999", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-99999999999999999999", -2147483647 - 1},
    };
    for (const auto& [word, value] : cases) EXPECT_EQ(consolewords::number(word), value) << word;
}

}  // namespace
