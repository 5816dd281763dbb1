// The quest log: its quest, name and sound tables, the steps that move a quest, the places
// that follow a stage, the lists the dialogs and the panel read, and section 5 of the file.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "hero/QuestLog.h"
#include "hero/QuestSteps.h"

namespace {

// Start of the quest section within a character file; the section test pins it to 1684.
constexpr std::uint32_t kQuestsOffset = savelayout::sectionOffset(savelayout::kQuestSection);

// Expected values for one quest, written out apart from the code so that a change in the real
// table is noticed.
struct QuestRowCase {
    const char* name;
    // Entries 0 to 3 are the two levels and places, entries 4 to 12 the lines of the nine
    // town-person columns; -1 stands for none.
    std::array<std::int32_t, 13> row;
};

// name, level, place, target level, target place, NPC 0, 1, 4, 5, 6, 7, 8, 9, other.
const QuestRowCase kQuestRows[QuestLog::kQuestCount] = {
    {"INTRODUCTION", {9, 0, 9, -1, 3, 3, 3, 4, 3, -1, 2, 7, 3}},
    {"POISONED WATER SUPPLY", {5, 3, 5, 5, 24, 26, 27, 27, 27, -1, 26, 28, 32}},
    {"THE BUTCHER'S CHAMBER", {6, 26, 12, -1, 5, 5, 5, 7, 5, -1, 4, 9, 5}},
    {"THE BUTCHER", {3, 0, -1, -1, 0, 0, 0, 0, 0, -1, 0, 2, 0}},
    {"THE CURSE OF KING ZAZOVU", {9, 1, 9, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {"GHARBAD THE WEAK", {12, 2, 12, 5, 1, 1, 1, 1, 1, -1, 1, 4, 1}},
    {"VUZEV'S SIGN", {9, 4, 9, 5, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {"OPEN CATACOMBS", {12, -1, 12, -1, 9, 11, 32, 11, 9, -1, 8, 13, 9}},
    {"NA", {13, 1, 13, -1, 11, 14, 11, 12, 11, -1, 10, 15, 11}},
    {"NA", {1, 13, 1, 15, 4, 4, 4, 6, 4, -1, 3, 8, 4}},
    {"NA", {13, 0, 13, -1, 6, 6, 6, 8, 6, -1, 5, 10, 6}},
    {"NA", {13, 2, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {"NA", {12, 18, 12, 19, 34, 37, 33, 35, 34, -1, 32, 34, 38}},
    {"NA", {13, 4, 13, 19, 26, 33, 29, 30, 30, -1, 28, 30, 34}},
    {"THE INFESTATION OF THE WORMS", {5, 29, 5, 31, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {"OPEN CAVES", {12, -1, 12, -1, 12, 16, 12, -1, 12, -1, 11, 16, 13}},
    {"NA", {12, -1, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {"NA", {12, -1, 12, -1, 8, 9, 8, 10, 8, -1, 7, 12, 8}},
    {"NA", {1, 8, 1, 10, 25, 32, 28, 28, 29, -1, 27, 29, 33}},
    {"NA", {6, 28, 6, -1, 32, 36, 32, 34, 33, -1, 31, 33, 37}},
    {"NA", {0, 31, 0, 33, 27, 34, 32, 32, 31, -1, 29, 31, 35}},
    {"NA", {4, 30, 12, -1, 35, 38, 34, 36, 35, 0, 33, 35, 39}},
    {"NA", {7, 0, 7, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {"OPEN HELL", {12, -1, 12, -1, 10, 12, 10, 37, 10, -1, 9, 14, 10}},
    {"NA", {13, 3, 13, -1, 7, 7, 7, 9, 7, -1, 6, 11, 7}},
    {"NA", {12, 7, 12, 9, 29, 35, 31, 33, 32, -1, 30, 32, 36}},
    {"NA", {0, 28, 0, 30, 2, 2, 2, 2, 2, 4, 37, 6, 2}},
    {"NA", {8, 36, 8, 38, 13, 17, 13, 15, 13, -1, 13, 17, 17}},
    {"NA", {12, -1, 8, 14, -1, -1, -1, -1, -1, -1, 38, -1, -1}},
    {"NA", {8, 38, 12, -1, 1, 0, 1, 1, 1, 2, 1, 0, 1}},
};

// The town-person kinds of the table's columns; kind 3 (and 2, 10, 11, 12) use the last.
constexpr std::int32_t kColumnKinds[9] = {0, 1, 4, 5, 6, 7, 8, 9, 3};

// Compares each table row with the expected one, then asks for the line of each person kind.
TEST(QuestLogTest, TheQuestTableNamesAndTownPersonLinesAreTheGamesOwn) {
    const QuestLog log;
    for (int q = 0; q < QuestLog::kQuestCount; ++q) {
        const auto& want = kQuestRows[q].row;
        const QuestTableRow& row = QuestLog::tableRow(q);
        EXPECT_EQ(std::string(QuestLog::questName(q)), kQuestRows[q].name) << q;
        EXPECT_EQ(row.level, want[0]) << q;
        EXPECT_EQ(row.place, want[1]) << q;
        EXPECT_EQ(row.targetLevel, want[2]) << q;
        EXPECT_EQ(row.targetPlace, want[3]) << q;
        for (int c = 0; c < 9; ++c) {
            const NpcLine line = log.npcLine(kColumnKinds[c], q);
            // Column c lies four entries further on, behind the levels and places; kind 7, for
            // instance, is column 5 and so entry 9.
            EXPECT_EQ(line.line, want[4 + c]) << "quest " << q << " column " << c;
            EXPECT_EQ(line.npcKind, kColumnKinds[c]);
        }
        // Kinds without a column of their own, -1 and 40 among them, fall back to the last entry
        // and not to an error.
        for (std::int32_t other : {2, 10, 11, 12, -1, 40})
            EXPECT_EQ(log.npcLine(other, q).line, want[12]) << "quest " << q << " kind " << other;
    }
    // The quests run from 0 to 29, so 30 is the first number past them and yields -1.
    EXPECT_EQ(log.npcLine(0, 30).line, -1) << "no quest 30";
}

TEST(QuestLogTest, EachStepPlaysItsQuestsSoundAndNoOther) {
    using K = QuestStepSound;
    struct Row {
        int quest;
        K::Kind advanceKind;
        int advanceId;
        K::Kind completeKind;
        int completeId;
    };
    // Only the quests that make a sound are listed; the rest are expected to be silent on both
    // steps.
    const Row rows[] = {
        {3, K::Nothing, 0, K::HeroSpeech, 80},  {4, K::HeroSpeech, 82, K::Nothing, 0},
        {5, K::Nothing, 0, K::HeroSpeech, 61},  {9, K::HeroSpeech, 87, K::Nothing, 0},
        {12, K::Nothing, 0, K::HeroSpeech, 62}, {13, K::Effect, 61, K::Nothing, 0},
        {14, K::HeroSpeech, 81, K::Effect, 61}, {17, K::Nothing, 0, K::HeroSpeech, 9},
        {18, K::HeroSpeech, 89, K::Nothing, 0}, {20, K::HeroSpeech, 84, K::Nothing, 0},
        {21, K::Effect, 61, K::Nothing, 0},
    };
    for (int q = 0; q < QuestLog::kQuestCount; ++q) {
        // Starts as a silent row and is replaced if the quest is listed, so quests wrongly given a
        // sound fail too.
        Row want{q, K::Nothing, 0, K::Nothing, 0};
        for (const Row& r : rows)
            if (r.quest == q) want = r;
        // The flag picks the step: false for advancing, true for completing.
        const QuestStepSound advance = questStepSound(q, false);
        const QuestStepSound complete = questStepSound(q, true);
        EXPECT_EQ(advance.kind, want.advanceKind) << q;
        EXPECT_EQ(complete.kind, want.completeKind) << q;
        // The number is compared only where a sound is expected, so a silent step may carry any
        // number.
        if (want.advanceKind != K::Nothing) {
            EXPECT_EQ(advance.id, want.advanceId) << q;
        }
        if (want.completeKind != K::Nothing) {
            EXPECT_EQ(complete.id, want.completeId) << q;
        }
    }
}

TEST(QuestLogTest, InitBuildsEveryRecordFromTheTableInEveryDifficulty) {
    QuestLog log;
    // The log is changed in two places first, to show that init starts afresh and does not just
    // fill gaps.
    log.quests[2][5].state = 16;
    log.currentDifficulty = 3;
    log.init(4);
    EXPECT_EQ(log.heroClass, 4);
    EXPECT_EQ(log.currentDifficulty, 0);
    for (int d = 0; d < QuestLog::kDifficultyCount; ++d) {
        for (int q = 0; q < QuestLog::kQuestCount; ++q) {
            const QuestState& s = log.quests[d][q];
            EXPECT_EQ(s.questId, q);
            EXPECT_EQ(s.state, 0);
            EXPECT_EQ(s.stage, 0);
            EXPECT_EQ(s.extra, -1);
            EXPECT_EQ(std::string(s.name), kQuestRows[q].name);
            // Quest 16 changes place with its stage, so its starting record is checked on its own
            // after the loop.
            if (q == 16) continue;
            EXPECT_EQ(s.level, kQuestRows[q].row[0]) << q;
            EXPECT_EQ(s.place, kQuestRows[q].row[1]) << q;
            // The kind follows from the level: 12 gives 1, 13 gives 3 and the others 0. Quest 8
            // has level 13 and so kind 3.
            const int kind = s.level == 12 ? 1 : s.level == 13 ? 3 : 0;
            EXPECT_EQ(s.placeKind, kind) << q;
        }
        EXPECT_EQ(log.quests[d][16].place, -1);
        EXPECT_EQ(log.quests[d][16].level, 12);
        EXPECT_EQ(log.quests[d][16].placeKind, 1);
    }
}

// Starting a quest at 8 or 16 leaves it there, while advancing a finished one takes it from 16
// back to 8. Callers that must not reopen a quest have to check its state first.
TEST(QuestLogTest, StartNeverLowersAStateWhileAdvanceAndCompleteSetTheirsWhateverItWas) {
    struct Case {
        std::int32_t before;
        std::int32_t afterStart, afterAdvance, afterComplete;
    };
    const Case cases[] = {
        {0, 4, 8, 16}, {2, 4, 8, 16}, {4, 4, 8, 16}, {8, 8, 8, 16}, {16, 16, 8, 16}};
    for (const Case& c : cases) {
        QuestLog log;
        // Working in difficulty 2 lets the last check look at difficulty 0 for stray writes.
        log.currentDifficulty = 2;
        log.setState(1, c.before);
        log.start(1);
        EXPECT_EQ(log.quest(1).state, c.afterStart) << c.before;
        // Set back before each step, since the step before it has changed the state.
        log.setState(1, c.before);
        log.advance(1);
        EXPECT_EQ(log.quest(1).state, c.afterAdvance) << c.before;
        log.setState(1, c.before);
        log.complete(1);
        EXPECT_EQ(log.quest(1).state, c.afterComplete) << c.before;
        EXPECT_EQ(log.quests[0][1].state, 0) << "other difficulties untouched";
    }
    QuestLog log;
    // These are the numbers just outside 0 to 29. The steps ignore them, quest still gives a
    // record that reads as state 0, and record gives null, which its callers have to check.
    for (std::int32_t bad : {-1, 30}) {
        log.start(bad);
        log.advance(bad);
        log.complete(bad);
        log.setStage(bad, 3);
        EXPECT_EQ(log.quest(bad).state, 0);
        EXPECT_EQ(log.record(bad), nullptr);
    }
}

TEST(QuestLogTest, TheStateQueriesTestOneBitEach) {
    QuestLog log;
    struct Case {
        std::int32_t state;
        bool available, started, advanced, done;
    };
    // The state is a set of bits: 2, 4, 8 and 16 each answer one query. 12 is 4 and 8 together, so
    // it is started and advanced at once, which a plain comparison of values would miss.
    const Case cases[] = {{0, false, false, false, false}, {2, true, false, false, false},
                          {4, false, true, false, false},  {8, false, false, true, false},
                          {16, false, false, false, true}, {12, false, true, true, false}};
    for (const Case& c : cases) {
        log.setState(7, c.state);
        EXPECT_EQ(log.isAvailable(7), c.available) << c.state;
        EXPECT_EQ(log.isStarted(7), c.started) << c.state;
        EXPECT_EQ(log.isAdvanced(7), c.advanced) << c.state;
        EXPECT_EQ(log.isDone(7), c.done) << c.state;
    }
}

TEST(QuestLogTest, PlacesFollowTheStageOfTheQuestsThatMove) {
    struct Case {
        std::int32_t quest, stage;
        bool target;
        // In the order place, level, place kind, which is not the order of the table rows.
        QuestPlace want;
    };
    // Quest 16 names a place for certain stages only: stage 2 gives place 12 on level 10, while
    // stage 3 falls back to the record's -1 on level 12. Quest 22 has its target at place 1 in
    // stage 2 and at the table's place 2 in stage 3. Quest 3 has target level -1, which gives kind
    // 0.
    const Case cases[] = {
        {16, 0, false, {-1, 12, 1}}, {16, 2, false, {12, 10, 0}}, {16, 5, false, {13, 5, 0}},
        {16, 3, false, {-1, 12, 1}}, {16, 4, true, {14, 10, 0}},  {16, 8, true, {15, 10, 0}},
        {16, 9, true, {14, 5, 0}},   {16, 10, true, {16, 10, 0}}, {16, 7, true, {-1, 12, 1}},
        {22, 2, true, {1, 7, 0}},    {22, 3, true, {2, 7, 0}},    {22, 2, false, {0, 7, 0}},
        {8, 0, false, {1, 13, 3}},   {3, 0, true, {-1, -1, 0}},   {29, 0, true, {-1, 12, 1}},
    };
    for (const Case& c : cases) {
        QuestLog log;
        log.setStage(c.quest, c.stage);
        // The flag chooses between where the quest is and where it leads.
        const QuestPlace p = c.target ? log.questTargetPlace(c.quest) : log.questPlace(c.quest);
        EXPECT_EQ(p.place, c.want.place) << c.quest << " stage " << c.stage;
        EXPECT_EQ(p.level, c.want.level) << c.quest << " stage " << c.stage;
        EXPECT_EQ(p.placeKind, c.want.placeKind) << c.quest << " stage " << c.stage;
    }
}

TEST(QuestLogTest, SetPlaceStoresTheLineAndTheMonsterFormNamesSpeakerTwelve) {
    QuestLog log;
    // Takes just the place; the level becomes 12 and the kind 1.
    log.setPlaceKind1(6, 13);
    EXPECT_EQ(log.quest(6).place, 13);
    EXPECT_EQ(log.quest(6).level, 12);
    EXPECT_EQ(log.quest(6).placeKind, 1);
    // The level comes before the place in the arguments, and the kind goes back to 0.
    log.setPlace(6, 9, 4);
    EXPECT_EQ(log.quest(6).place, 4);
    EXPECT_EQ(log.quest(6).level, 9);
    EXPECT_EQ(log.quest(6).placeKind, 0);
}

// Sets up one quest for each reason to be listed or left out, then reads the lists of two persons
// and of the panel.
TEST(QuestLogTest, TheListsHoldTheOpenQuestsInQuestOrder) {
    QuestLog log;
    log.setState(0, 4);   // the tavern keeper's line 7
    log.setState(4, 8);   // no line for any person
    log.setState(7, 2);   // only available
    log.setState(9, 16);  // done
    log.setState(21, 8);  // the priest's line 0
    // It is open, but without a place the panel leaves it out, and without a line so do the
    // persons.
    log.setState(16, 4);  // place -1 at stage 0
    std::vector<QuestState> tavern, priest, panel;
    log.listForNpc(9, tavern);
    log.listForNpc(7, priest);
    log.listActive(panel);
    ASSERT_EQ(tavern.size(), 2u);
    EXPECT_EQ(tavern[0].questId, 0);
    EXPECT_EQ(tavern[1].questId, 21);
    ASSERT_EQ(priest.size(), 1u);
    EXPECT_EQ(priest[0].questId, 21);
    // Quests 0, 4 and 21 remain: 4 needs no line to be shown here, 7 is not started and 9 is done.
    ASSERT_EQ(panel.size(), 3u);
    EXPECT_EQ(panel[0].questId, 0);
    EXPECT_EQ(panel[1].questId, 4);
    EXPECT_EQ(panel[2].questId, 21);
    EXPECT_EQ(std::string(panel[0].name), "INTRODUCTION");
}

// Quest 29 decides. States 8 and 16 count and 4 does not, so two of the three difficulties set
// here are complete.
TEST(QuestLogTest, DifficultiesCompletedCountsTheFinalQuestFromAdvancedOn) {
    QuestLog log;
    EXPECT_EQ(log.difficultiesCompleted(), 0);
    log.quests[0][29].state = 8;
    log.quests[1][29].state = 16;
    log.quests[2][29].state = 4;
    EXPECT_EQ(log.difficultiesCompleted(), 2);
}

// A character buffer with a quest log written into it.
ByteBuffer savedLog(const QuestLog& log) {
    ByteBuffer buffer(savelayout::kCharacterFileSize, false);
    log.save(buffer);
    return buffer;
}

// Moves the buffer's cursor, so a check of where the writing ended has to come before the first
// call.
std::int32_t intAt(ByteBuffer& buffer, std::uint32_t offset) {
    buffer.setCursor(offset);
    return buffer.readInt32();
}

TEST(QuestLogTest, SectionFiveHoldsSixIntegersPerQuestDifficultyByDifficulty) {
    QuestLog log;
    QuestState& s = log.quests[2][17];
    s.state = 8;
    s.stage = 3;
    s.extra = 1234;
    s.place = 9;
    s.level = 1;
    s.placeKind = 0;
    ByteBuffer buffer = savedLog(log);
    // 4 difficulties of 30 quests with 24 bytes each make 2880.
    EXPECT_EQ(buffer.cursor(), kQuestsOffset + 2880u) << "nothing beyond the used part";
    // Records lie difficulty by difficulty: 2 * 30 + 17 is record 77, which starts 1848 bytes into
    // the section.
    const std::uint32_t at = kQuestsOffset + (2 * 30 + 17) * 24;
    EXPECT_EQ(kQuestsOffset, 1684u);
    const std::int32_t want[6] = {8, 3, 1234, 9, 1, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(intAt(buffer, at + 4 * i), want[i]) << i;

    QuestLog loaded;
    // The reads above have moved the cursor, so load has to find the section by itself.
    loaded.load(buffer);
    EXPECT_EQ(loaded.quests[2][17].state, 8);
    EXPECT_EQ(loaded.quests[2][17].stage, 3);
    EXPECT_EQ(loaded.quests[2][17].extra, 1234);
    EXPECT_EQ(loaded.quests[2][17].place, 9);
    EXPECT_EQ(loaded.quests[2][17].level, 1);
    // Neither the name nor the quest's number is among the six saved integers, so both must come
    // from the table.
    EXPECT_EQ(std::string(loaded.quests[2][17].name), "NA");
    EXPECT_EQ(loaded.quests[2][17].questId, 17);
}

// Saves both quests in all four difficulties, because the corrections made while loading must not
// stop at the one in play.
TEST(QuestLogTest, LoadingRebuildsTheCountdownQuestAndTurnsMushroomStageSixIntoFive) {
    QuestLog log;
    for (int d = 0; d < 4; ++d) {
        log.quests[d][28].state = 8;
        log.quests[d][28].stage = 1;
        log.quests[d][28].extra = 55;
        log.quests[d][16].state = 4;
        log.quests[d][16].stage = 6;
    }
    ByteBuffer buffer = savedLog(log);
    QuestLog loaded;
    loaded.load(buffer);
    for (int d = 0; d < 4; ++d) {
        // State 8 and stage 1 are dropped although they could be valid, and the record goes back
        // to its table values.
        EXPECT_EQ(loaded.quests[d][28].state, 0);
        EXPECT_EQ(loaded.quests[d][28].stage, 0);
        EXPECT_EQ(loaded.quests[d][28].extra, -1);
        EXPECT_EQ(loaded.quests[d][28].place, -1);
        EXPECT_EQ(loaded.quests[d][28].level, 12);
        EXPECT_EQ(loaded.quests[d][28].placeKind, 1);
        // Only the stage is changed here; the state of 4 is kept.
        EXPECT_EQ(loaded.quests[d][16].stage, 5);
        EXPECT_EQ(loaded.quests[d][16].state, 4);
    }
}

// Spoils one integer of one record per case, by writing over the saved bytes, and expects that
// record alone to return to its starting values.
TEST(QuestLogTest, ARecordNoQuestCanHoldIsBuiltAfreshAndTheOthersAreKept) {
    struct Case {
        int field;  // 0 state, 1 stage, 3 place, 4 level, 5 placeKind
        std::int32_t value;
    };
    // The values lie outside what each field may hold: a place of -1 is normal in the table, so -2
    // is the first bad one, and 14 is one above the highest level in the table. Field 2 has no
    // case.
    const Case cases[] = {{0, 3},  {0, -8}, {0, 1 << 30}, {1, -1}, {1, 100000},
                          {3, -2}, {4, 14}, {4, -5},      {5, 2},  {5, 99}};
    for (const Case& c : cases) {
        QuestLog log;
        log.quests[1][5].state = 4;
        log.quests[1][6].state = 8;
        log.quests[1][6].stage = 2;
        ByteBuffer buffer = savedLog(log);
        // Difficulty 1, quest 6 is record 36, so it starts 864 bytes into the section; field 5
        // then lies at 884.
        buffer.setCursor(kQuestsOffset + (30 + 6) * 24 + 4 * c.field);
        buffer.writeInt32(c.value);
        QuestLog loaded;
        loaded.load(buffer);
        EXPECT_EQ(loaded.quests[1][6].state, 0) << c.field << " " << c.value;
        EXPECT_EQ(loaded.quests[1][6].stage, 0);
        // Place 4 and level 9 are the table's values for quest 6.
        EXPECT_EQ(loaded.quests[1][6].place, 4);
        EXPECT_EQ(loaded.quests[1][6].level, 9);
        EXPECT_EQ(loaded.quests[1][5].state, 4) << "the neighbour is kept";
    }
}

}  // namespace
