// The quest log in the character file: difficulty by difficulty, six integers per quest.
#include "hero/QuestLog.h"

#include "app/base/ByteBuffer.h"
#include "app/base/SaveLayout.h"

std::int32_t QuestLog::difficultiesCompleted() const {
    std::int32_t count = 0;
    for (const auto& difficulty : quests) {
        if (difficulty[kFinalQuest].state >= 8) ++count;
    }
    return count;
}

namespace {

bool inRange(std::int32_t value, std::int32_t count) { return value >= 0 && value < count; }

}  // namespace

QuestRecord QuestLog::quest(std::int32_t id) const {
    if (!inRange(id, kQuestCount) || !inRange(currentDifficulty, kDifficultyCount)) return {};
    return quests[currentDifficulty][id];
}

void QuestLog::setState(std::int32_t id, std::int32_t state) {
    if (!inRange(id, kQuestCount) || !inRange(currentDifficulty, kDifficultyCount)) return;
    quests[currentDifficulty][id].state = state;
}

void QuestLog::save(ByteBuffer& buffer) const {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kQuestSection));
    for (const auto& difficulty : quests) {
        for (const QuestRecord& q : difficulty) {
            buffer.writeInt32(q.state);
            buffer.writeInt32(q.variant);
            for (std::int32_t v : q.values) buffer.writeInt32(v);
        }
    }
}

void QuestLog::load(ByteBuffer& buffer) {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kQuestSection));
    for (auto& difficulty : quests) {
        for (QuestRecord& q : difficulty) {
            q.state = buffer.readInt32();
            q.variant = buffer.readInt32();
            for (std::int32_t& v : q.values) v = buffer.readInt32();
        }
    }
}
