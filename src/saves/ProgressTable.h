// Named running timers of one game; key 0 is the one-hour countdown of the star map, whose
// expiry advances quest 28.
#pragma once
#include <cstdint>
#include <vector>

class QuestLog;

class ProgressTable {
  public:
    static constexpr std::int32_t kCountdownKey = 0;
    static constexpr std::int32_t kCountdownQuest = 28;

    struct Entry {
        std::int32_t key = 0;
        std::int32_t current = 0;
        std::int32_t maximum = 1;  // at least 1
    };

    // Replaces any entry of the key; a maximum below 1 is stored as 1.
    const Entry& set(const Entry& entry);
    // 0 for an absent key; current / maximum, or 1.0 once the maximum is reached.
    float fraction(std::int32_t key) const;
    // Adds the tick's logic delta to the entries in order; the first entry that reaches its
    // maximum ends the walk. The expired countdown advances its quest at every tick until the
    // quest is done.
    void advance(QuestLog& quests);
    void clear() { entries_.clear(); }

  private:
    // Kept in insertion order, which is the order of the walk.
    std::vector<Entry> entries_;
};
