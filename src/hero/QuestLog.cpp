// The quest log in the character file: difficulty by difficulty, six integers per quest.
#include "hero/QuestLog.h"

#include "app/ByteBuffer.h"
#include "app/SaveLayout.h"

std::int32_t QuestLog::difficultiesCompleted() const {
    std::int32_t count = 0;
    for (const auto& difficulty : quests) {
        if (difficulty[kFinalQuest].state >= 8) ++count;
    }
    return count;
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
