// The hero's eight hotkeys and two active entries: references to ability entries of the stats.
#pragma once
#include <array>
#include <cstdint>

#include "hero/CharacterStats.h"

class ByteBuffer;

class QuickSlots {
  public:
    static constexpr int kHotkeyCount = 8;
    static constexpr int kPrimary = 0;
    static constexpr int kSecondary = 1;
    static constexpr int kActiveCount = 2;

    // Unbound: the active entries rest on an attack of the quick slots' own until a hero binds.
    QuickSlots();
    // The entries point into this object: never copied.
    QuickSlots(const QuickSlots&) = delete;
    QuickSlots& operator=(const QuickSlots&) = delete;

    // The hero whose entries the slots refer to (null for none); empties the slots.
    void bind(CharacterStats* stats);
    CharacterStats* boundStats() const { return stats_; }
    // The entry of skill ATTACK: what an active entry falls back to.
    HeroAbility* defaultAttack();

    // No hotkeys; both active entries on the default attack.
    void clear();
    HeroAbility* resetActiveSlot(int side);
    // Binds the entry to the hotkey its hotkey field names (1..8); any other value binds nothing.
    void bindHotkey(HeroAbility* entry);
    // Empties every hotkey holding an entry equal to this one.
    void unbindEntry(const HeroAbility& entry);
    // After a scroll or charged-item cast: whether the cast may go on (see the .cpp).
    bool checkActiveSlotAfterUse(int side);
    // After a scroll of the spell left an item grid or the belt.
    void dropEmptyScrolls(std::int32_t spellId);
    // After the hero lost the last level of a spell an item gave.
    void removeSpell(std::int32_t spellId);
    HeroAbility* bindChargedItem();
    void releaseChargedItem();

    // Ten records of four bytes in the quick-slot section: the active entries, then F1..F8.
    void save(ByteBuffer& buffer) const;
    // Reads the records into the bound hero's entries; a record that names no entry is skipped.
    void load(ByteBuffer& buffer);

    // Two entries are one ability when these agree (the binding fields aside).
    static bool sameAbility(const HeroAbility& a, const HeroAbility& b);

    std::array<HeroAbility*, kHotkeyCount> hotkeys{};
    // Never null.
    std::array<HeroAbility*, kActiveCount> active{};

  private:
    // The hero's entry a saved record names; null for a type or id no entry has.
    HeroAbility* entryOf(std::int32_t type, std::int32_t id);
    void emptyHotkey(int n);
    bool holds(const HeroAbility* slot, std::int32_t type, std::int32_t id) const;

    CharacterStats* stats_ = nullptr;
    HeroAbility unboundAttack_;
};
