// The progress table's timers.
#include "saves/ProgressTable.h"

#include <algorithm>

#include "common/LogicTime.h"
#include "hero/QuestLog.h"

const ProgressTable::Entry& ProgressTable::set(const Entry& entry) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.key == entry.key; }),
                   entries_.end());
    entries_.push_back(entry);
    if (entries_.back().maximum < 1) entries_.back().maximum = 1;
    return entries_.back();
}

float ProgressTable::fraction(std::int32_t key) const {
    for (const Entry& entry : entries_) {
        if (entry.key != key) continue;
        if (entry.current < entry.maximum) return float(entry.current) / float(entry.maximum);
        return 1.0f;
    }
    return 0.0f;
}

void ProgressTable::advance(QuestLog& quests) {
    std::int32_t delta = logictime::delta();
    for (Entry& entry : entries_) {
        // An expired entry stays at its maximum: its fraction is 1 either way, and the sum
        // cannot overflow however long the game runs.
        entry.current =
            entry.current >= entry.maximum - delta ? entry.maximum : entry.current + delta;
        if (entry.current < entry.maximum) continue;
        // Every tick after the hour until the quest is done: any state short of done is set
        // back to advanced.
        if (entry.key == kCountdownKey && !quests.isDone(kCountdownQuest))
            quests.advance(kCountdownQuest);
        break;
    }
}
