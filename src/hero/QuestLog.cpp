// The quest log: the quest table, the steps that move a quest on, the places and lines the
// dialogs and the panel read, and section 5 of the character file.
#include "hero/QuestLog.h"

#include <string>

#include "common/ByteBuffer.h"
#include "common/Log.h"
#include "common/SaveLayout.h"
#include "hero/QuestLogEffects.h"

namespace {

// Keeps the hero's progress through 30 quests in each of four difficulties, and answers where a
// quest points and which line a town person has on it. Fixed tables give names, places and lines
// by quest id, while the records hold the state that activate, start, advance and complete set to
// 2, 4, 8 and 16. Calls by id work on the current difficulty; init, save, load and
// difficultiesCompleted walk all four. Sounds and rewards go out through one installed effects
// object that every log shares.
bool questInRange(std::int32_t value, std::int32_t count) {
    return value >= 0 && value < count;
}

constexpr const char* kQuestNames[QuestLog::kQuestCount] = {
    "INTRODUCTION",
    "POISONED WATER SUPPLY",
    "THE BUTCHER'S CHAMBER",
    "THE BUTCHER",
    "THE CURSE OF KING ZAZOVU",
    "GHARBAD THE WEAK",
    "VUZEV'S SIGN",
    "OPEN CATACOMBS",
    "NA",
    "NA",
    "NA",
    "NA",
    "NA",
    "NA",
    "THE INFESTATION OF THE WORMS",
    "OPEN CAVES",
    "NA",
    "NA",
    "NA",
    "NA",
    "NA",
    "NA",
    "NA",
    "OPEN HELL",
    "NA",
    "NA",
    "NA",
    "NA",
    "NA",
    "NA",
};

// level, place, target level, target place; the lines of town-person kinds 0, 1, 4, 5, 6, 7,
// 8, 9 and every other kind.
constexpr QuestTableRow kQuestTable[QuestLog::kQuestCount] = {
    {9, 0, 9, -1, {3, 3, 3, 4, 3, -1, 2, 7, 3}},
    {5, 3, 5, 5, {24, 26, 27, 27, 27, -1, 26, 28, 32}},
    {6, 26, 12, -1, {5, 5, 5, 7, 5, -1, 4, 9, 5}},
    {3, 0, -1, -1, {0, 0, 0, 0, 0, -1, 0, 2, 0}},
    {9, 1, 9, 3, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {12, 2, 12, 5, {1, 1, 1, 1, 1, -1, 1, 4, 1}},
    {9, 4, 9, 5, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {12, -1, 12, -1, {9, 11, 32, 11, 9, -1, 8, 13, 9}},
    {13, 1, 13, -1, {11, 14, 11, 12, 11, -1, 10, 15, 11}},
    {1, 13, 1, 15, {4, 4, 4, 6, 4, -1, 3, 8, 4}},
    {13, 0, 13, -1, {6, 6, 6, 8, 6, -1, 5, 10, 6}},
    {13, 2, 13, -1, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {12, 18, 12, 19, {34, 37, 33, 35, 34, -1, 32, 34, 38}},
    {13, 4, 13, 19, {26, 33, 29, 30, 30, -1, 28, 30, 34}},
    {5, 29, 5, 31, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {12, -1, 12, -1, {12, 16, 12, -1, 12, -1, 11, 16, 13}},
    {12, -1, 12, -1, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {12, -1, 12, -1, {8, 9, 8, 10, 8, -1, 7, 12, 8}},
    {1, 8, 1, 10, {25, 32, 28, 28, 29, -1, 27, 29, 33}},
    {6, 28, 6, -1, {32, 36, 32, 34, 33, -1, 31, 33, 37}},
    {0, 31, 0, 33, {27, 34, 32, 32, 31, -1, 29, 31, 35}},
    {4, 30, 12, -1, {35, 38, 34, 36, 35, 0, 33, 35, 39}},
    {7, 0, 7, 2, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {12, -1, 12, -1, {10, 12, 10, 37, 10, -1, 9, 14, 10}},
    {13, 3, 13, -1, {7, 7, 7, 9, 7, -1, 6, 11, 7}},
    {12, 7, 12, 9, {29, 35, 31, 33, 32, -1, 30, 32, 36}},
    {0, 28, 0, 30, {2, 2, 2, 2, 2, 4, 37, 6, 2}},
    {8, 36, 8, 38, {13, 17, 13, 15, 13, -1, 13, 17, 17}},
    {12, -1, 8, 14, {-1, -1, -1, -1, -1, -1, 38, -1, -1}},
    {8, 38, 12, -1, {1, 0, 1, 1, 1, 2, 1, 0, 1}},
};

struct QuestThreshold {
    std::int32_t characterLevel;
    std::int32_t dungeonLevel;
};

// The least hero and dungeon levels of each quest; {255, 255} for the quests only their own
// events open.
constexpr QuestThreshold kNever{255, 255};
// Indexed by quest id, so the order must match the name and quest tables. A level 1 hero on
// dungeon level 2 meets the thresholds of quests 0 to 4; quests 5, 6 and 14 wait for dungeon level
// 4.
constexpr std::array<QuestThreshold, QuestLog::kQuestCount> kActivation = {{
    {1, 0}, {1, 1}, {1, 2}, {1, 0}, {1, 2}, {1, 4}, {1, 4}, kNever, kNever, kNever,
    kNever, kNever, kNever, kNever, {1, 4}, kNever, kNever, kNever, kNever, kNever,
    kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever,
}};
// This cap also keeps kNever out of reach: activate returns before a dungeon level of 255 could be
// compared.
constexpr std::int32_t kDeepestActivatingLevel = 16;

// The quests whose places move with their stage.
constexpr std::int32_t kStagedMushroomQuest = 16;
constexpr std::int32_t kStagedAnvilQuest = 22;
// This quest has no staged places; load uses the id to discard whatever was saved for it.
constexpr std::int32_t kRebuiltQuest = 28;

constexpr std::int32_t kButcherQuest = 3;
// Kept apart from the questStepSound table because that table has sounds for advancing and
// completing only, not for starting.
constexpr QuestStepSound kButcherStartSpeech{QuestStepSound::HeroSpeech, 8};

// Not owned. Installing another object neither deletes nor informs the old one, so the installer
// must keep its object alive until it is replaced or null is installed.
QuestLogEffects* installedQuestLogEffects = nullptr;

void playQuestStep(const QuestStepSound& sound, std::int32_t heroClass) {
    if (sound.kind == QuestStepSound::Nothing || !installedQuestLogEffects) return;
    installedQuestLogEffects->playStep(sound, heroClass);
}

constexpr std::int32_t kMonsterSpeaker = 12;
constexpr std::int32_t kHeroSpeaker = 13;

// A stage the game never sets this high; a saved one beyond it is damage.
constexpr std::int32_t kLargestStage = 255;

// Compares whole values, not bits: a saved 6 would pass as both available and started in the bit
// queries, so it is refused here.
bool validState(std::int32_t state) {
    return state == 0 || state == QuestLog::kAvailable || state == QuestLog::kStarted ||
           state == QuestLog::kAdvanced || state == QuestLog::kDone;
}

}  // namespace

// An id outside the table gets row 0 rather than an error, so the reference is always valid but
// may belong to another quest. A caller that must tell a miss apart checks the id itself, as
// npcLine does.
const QuestTableRow& QuestLog::tableRow(std::int32_t id) {
    return kQuestTable[questInRange(id, kQuestCount) ? id : 0];
}

const char* QuestLog::questName(std::int32_t id) {
    return questInRange(id, kQuestCount) ? kQuestNames[id] : "NA";
}

// The result stays within 0..8, which npcLine relies on when it indexes the nine lines of a row.
// Kinds 2 and 3 have no column of their own and share 8 with the unknown kinds.
int QuestLog::npcColumn(std::int32_t npcKind) {
    switch (npcKind) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            return npcKind - 2;
        default:
            return 8;
    }
}

std::int32_t QuestLog::placeKindOf(std::int32_t level) {
    if (level == kMonsterSpeaker) return 1;
    if (level == kHeroSpeaker) return 3;
    return 0;
}

// Resets the whole record first, so state, stage and extra return to 0, 0 and -1. The line is the
// one for stage 0, which for quest 16 means place -1 until another is stored.
void QuestLog::buildRecord(QuestState& q, std::int32_t id) const {
    q = QuestState{};
    q.name = questName(id);
    q.questId = id;
    const QuestPlace p = placeFor(id, 0);
    q.place = p.place;
    q.level = p.level;
    q.placeKind = p.placeKind;
}

void QuestLog::init(std::int32_t heroClassOfHero) {
    heroClass = heroClassOfHero;
    currentDifficulty = 0;
    for (auto& difficulty : quests) {
        for (std::int32_t id = 0; id < kQuestCount; ++id)
            buildRecord(difficulty[static_cast<std::size_t>(id)], id);
    }
}

// Counts by stored state alone, so the current difficulty plays no part. Both 8 and 16 count, and
// the result runs from 0 to 4.
std::int32_t QuestLog::difficultiesCompleted() const {
    std::int32_t count = 0;
    for (const auto& difficulty : quests) {
        if (difficulty[kFinalQuest].state >= kAdvanced) ++count;
    }
    return count;
}

// Returns a copy: changing it leaves the log as it was. Writers go through record instead.
QuestState QuestLog::quest(std::int32_t id) const {
    if (!questInRange(id, kQuestCount) || !validDifficulty()) return {};
    return quests[static_cast<std::size_t>(currentDifficulty)][static_cast<std::size_t>(id)];
}

// The pointer leads into the current difficulty's records, so one kept across a change of
// currentDifficulty still refers to the old difficulty.
QuestState* QuestLog::record(std::int32_t id) {
    if (!questInRange(id, kQuestCount) || !validDifficulty()) return nullptr;
    return &quests[static_cast<std::size_t>(currentDifficulty)][static_cast<std::size_t>(id)];
}

void QuestLog::setState(std::int32_t id, std::int32_t state) {
    if (QuestState* q = record(id)) q->state = state;
}

void QuestLog::setStage(std::int32_t id, std::int32_t stage) {
    if (QuestState* q = record(id)) q->stage = stage;
}

void QuestLog::setExtra(std::int32_t id, std::int32_t extra) {
    if (QuestState* q = record(id)) q->extra = extra;
}

void QuestLog::activate(std::int32_t dungeonLevel, std::int32_t characterLevel) {
    if (!validDifficulty()) return;
    if (dungeonLevel > kDeepestActivatingLevel) return;
    for (std::int32_t id = 0; id < kQuestCount; ++id) {
        // record cannot return null here, since the difficulty was checked above and the loop
        // keeps the id in range.
        QuestState& q = *record(id);
        const QuestThreshold& at = kActivation[static_cast<std::size_t>(id)];
        // Testing for state 0 makes repeated calls harmless to progress: a quest at 4 or 16 is
        // never pulled back to 2.
        if (q.state == 0 && characterLevel >= at.characterLevel &&
            dungeonLevel >= at.dungeonLevel) {
            q.state = kAvailable;
        }
    }
}

QuestLogEffects* QuestLogEffects::installed() {
    return installedQuestLogEffects;
}

void QuestLogEffects::install(QuestLogEffects* effects) {
    installedQuestLogEffects = effects;
}

void QuestLog::start(std::int32_t id) {
    QuestState* q = record(id);
    if (!q) return;
    // Raises 0 or 2 to 4 but leaves 8 and 16 alone, so talking about a quest again cannot undo its
    // progress.
    if (q->state < kStarted) q->state = kStarted;
    if (id == kButcherQuest) playQuestStep(kButcherStartSpeech, heroClass);
}

void QuestLog::advance(std::int32_t id) {
    QuestState* q = record(id);
    if (!q) return;
    q->state = kAdvanced;
    // The sound is chosen by quest id; most quests have no entry for this step, and playQuestStep
    // then returns without calling the effects.
    playQuestStep(questStepSound(id, false), heroClass);
}

void QuestLog::complete(std::int32_t id) {
    QuestState* q = record(id);
    if (!q) return;
    q->state = kDone;
    playQuestStep(questStepSound(id, true), heroClass);
}

// The null test comes first, so with no effects installed the answer is false, the same as when
// nothing dropped.
bool QuestLog::giveRewardItem(TilePoint position, std::int32_t rewardCode, std::int32_t variant) {
    return installedQuestLogEffects &&
           installedQuestLogEffects->dropReward(position, rewardCode, variant);
}

NpcLine QuestLog::npcLine(std::int32_t npcKind, std::int32_t id) const {
    NpcLine out;
    out.npcKind = npcKind;
    out.line = tableRow(id).npcLines[static_cast<std::size_t>(npcColumn(npcKind))];
    // tableRow has answered a bad id with row 0, whose lines belong to quest 0; this turns that
    // into no line.
    if (!questInRange(id, kQuestCount)) out.line = -1;
    return out;
}

// Takes the stage as an argument so that buildRecord can ask for stage 0 while questPlace asks for
// the current one. Only quest 16 depends on it: stage 2 gives place 12 with speaker 10, stage 5
// gives place 13 with speaker 5, and other stages give place -1.
QuestPlace QuestLog::placeFor(std::int32_t id, std::int32_t stage) const {
    const QuestTableRow& row = tableRow(id);
    QuestPlace p{row.place, row.level, 0};
    if (id == kStagedMushroomQuest) {
        if (stage == 2) {
            p = {12, 10, 0};
        } else if (stage == 5) {
            p = {13, 5, 0};
        } else {
            p.place = -1;
        }
    }
    // Derived last, because the staged cases replace the level. The table's speaker 12 gives kind
    // 1, but at stage 2 the speaker is 10 and the kind becomes 0.
    p.placeKind = placeKindOf(p.level);
    return p;
}

// Works from the table and the stage, not from the line stored in the record, so a line set by
// setPlace does not show here.
QuestPlace QuestLog::questPlace(std::int32_t id) const {
    return placeFor(id, quest(id).stage);
}

// Starts from the row's target pair and overrides it by stage. Quest 22 normally targets place 2
// with speaker 7, but at stage 2 it targets place 1 with the same speaker. Quest 16 has target
// place -1 outside stages 4, 8, 9 and 10.
QuestPlace QuestLog::questTargetPlace(std::int32_t id) const {
    const QuestTableRow& row = tableRow(id);
    QuestPlace p{row.targetPlace, row.targetLevel, 0};
    const std::int32_t stage = quest(id).stage;
    if (id == kStagedMushroomQuest) {
        if (stage == 4) p = {14, 10, 0};
        if (stage == 8) p = {15, 10, 0};
        if (stage == 9) p = {14, 5, 0};
        if (stage == 10) p = {16, 10, 0};
    } else if (id == kStagedAnvilQuest && stage == 2) {
        p = {1, 7, 0};
    }
    p.placeKind = placeKindOf(p.level);
    return p;
}

// Changes only the stored line, which listActive tests and save writes. The argument order is
// level then place, the reverse of the fields in QuestPlace.
void QuestLog::setPlace(std::int32_t id, std::int32_t level, std::int32_t place) {
    QuestState* q = record(id);
    if (!q) return;
    q->place = place;
    q->level = level;
    q->placeKind = 0;
}

void QuestLog::setPlaceKind1(std::int32_t id, std::int32_t place) {
    QuestState* q = record(id);
    if (!q) return;
    q->place = place;
    q->level = kMonsterSpeaker;
    q->placeKind = 1;
}

void QuestLog::listForNpc(std::int32_t npcKind, std::vector<QuestState>& out) const {
    if (!validDifficulty()) return;
    for (std::int32_t id = 0; id < kQuestCount; ++id) {
        const QuestState q = quest(id);
        if ((q.state & kOpenBits) && npcLine(npcKind, id).line >= 0) out.push_back(q);
    }
}

void QuestLog::listActive(std::vector<QuestState>& out) const {
    if (!validDifficulty()) return;
    for (std::int32_t id = 0; id < kQuestCount; ++id) {
        const QuestState q = quest(id);
        // Tests the stored place, not the one questPlace works out, so a quest whose place follows
        // its stage is listed only once a place of 0 or more is in its record.
        if ((q.state & kOpenBits) && q.place >= 0) out.push_back(q);
    }
}

// Writes six 32-bit values per record, 24 bytes, in difficulty and then quest order: 120 records
// make 2880 bytes. Name and id are left out because the position gives them. load must read the
// same fields in the same order.
void QuestLog::save(ByteBuffer& buffer) const {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kQuestSection));
    for (const auto& difficulty : quests) {
        for (const QuestState& q : difficulty) {
            buffer.writeInt32(q.state);
            buffer.writeInt32(q.stage);
            buffer.writeInt32(q.extra);
            buffer.writeInt32(q.place);
            buffer.writeInt32(q.level);
            buffer.writeInt32(q.placeKind);
        }
    }
}

void QuestLog::load(ByteBuffer& buffer) {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kQuestSection));
    for (std::int32_t d = 0; d < kDifficultyCount; ++d) {
        for (std::int32_t id = 0; id < kQuestCount; ++id) {
            QuestState& q = quests[static_cast<std::size_t>(d)][static_cast<std::size_t>(id)];
            // Gathered in a temporary, so a refused record never leaves half its values in the
            // log. All six values are read before any decision, which keeps the cursor at the
            // start of the next record.
            QuestState read;
            read.name = questName(id);
            read.questId = id;
            read.state = buffer.readInt32();
            read.stage = buffer.readInt32();
            read.extra = buffer.readInt32();
            read.place = buffer.readInt32();
            read.level = buffer.readInt32();
            read.placeKind = buffer.readInt32();
            // The countdown quest starts over in every game.
            if (id == kRebuiltQuest) {
                buildRecord(q, id);
                continue;
            }
            // Stage 6 resumes as stage 5, a stage placeFor has a place for. The saved line itself
            // is kept as read.
            if (id == kStagedMushroomQuest && read.stage == 6) read.stage = 5;
            if (!validState(read.state) || read.stage < 0 || read.stage > kLargestStage ||
                read.place < -1 || read.level < -1 || read.level > kHeroSpeaker ||
                (read.placeKind != 0 && read.placeKind != 1 && read.placeKind != 3)) {
                Log::writeLine("HERO: QuestLog: quest " + std::to_string(id) + " of difficulty " +
                               std::to_string(d) + " holds state " + std::to_string(read.state) +
                               ", stage " + std::to_string(read.stage) +
                               ", which no quest takes; it starts afresh.");
                // Only this record is rebuilt; the loop goes on, so one damaged quest does not
                // cost the hero the others.
                buildRecord(q, id);
                continue;
            }
            q = read;
        }
    }
}
