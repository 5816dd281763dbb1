// The progress table's timers.
#include "saves/ProgressTable.h"

#include <algorithm>

#include "common/LogicTime.h"
#include "hero/QuestLog.h"

const ProgressTable::Entry& ProgressTable::set(const Entry& entry) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Slot& s) { return s.entry.key == entry.key; }),
                   entries_.end());
    Slot slot;
    slot.entry = entry;
    if (slot.entry.maximum < 1) slot.entry.maximum = 1;
    entries_.push_back(slot);
    return entries_.back().entry;
}

float ProgressTable::fraction(std::int32_t key) const {
    for (const Slot& slot : entries_) {
        if (slot.entry.key != key) continue;
        if (slot.entry.current < slot.entry.maximum) {
            return float(slot.entry.current) / float(slot.entry.maximum);
        }
        return 1.0f;
    }
    return 0.0f;
}

void ProgressTable::advance(QuestLog& quests) {
    std::int32_t delta = logictime::delta();
    for (Slot& slot : entries_) {
        Entry& entry = slot.entry;
        // An expired entry stays at its maximum: its fraction is 1 either way, and the sum
        // cannot overflow however long the game runs.
        entry.current =
            entry.current >= entry.maximum - delta ? entry.maximum : entry.current + delta;
        if (entry.current < entry.maximum) continue;
        if (entry.key == kCountdownKey && !slot.expiryHandled) {
            slot.expiryHandled = true;
            if (!quests.isDone(kCountdownQuest)) quests.advance(kCountdownQuest);
        }
        break;
    }
}
