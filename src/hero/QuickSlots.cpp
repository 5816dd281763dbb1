// Binding, unbinding and falling back of the quick slots, and their saved records.
#include "hero/QuickSlots.h"

#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"

namespace {

// Ties the active slots and hotkeys to entries in the bound hero's stats, and saves them as short
// records. The slots hold pointers and own nothing, so the stats must outlive the binding. An
// active slot that loses its ability falls back to the attack skill, whereas a hotkey becomes
// empty. Each entry also carries its own hotkey number and side, which bindHotkey and save read
// back. An empty slot is saved with id -1, and load skips negative ids.
constexpr std::int16_t kNoEntry = -1;

void writeRecord(ByteBuffer& buffer, const HeroAbility* entry, std::int32_t side) {
    buffer.writeInt16(entry ? static_cast<std::int16_t>(entry->id) : kNoEntry);
    buffer.writeByte(entry ? static_cast<std::uint8_t>(entry->type) : 0);
    buffer.writeByte(entry ? static_cast<std::uint8_t>(side) : 0);
}

}  // namespace

QuickSlots::QuickSlots() {
    unboundAttack_.type = HeroAbility::kSkill;
    unboundAttack_.id = CharacterStats::kAttackSkill;
    unboundAttack_.level = 1;
    clear();
}

// The stats are set before clear because defaultAttack picks its entry from them; clearing also
// drops the pointers into the previous hero's stats.
void QuickSlots::bind(CharacterStats* stats) {
    stats_ = stats;
    clear();
}

HeroAbility* QuickSlots::defaultAttack() {
    return stats_ ? &stats_->skills[CharacterStats::kAttackSkill] : &unboundAttack_;
}

void QuickSlots::clear() {
    hotkeys.fill(nullptr);
    active.fill(defaultAttack());
}

HeroAbility* QuickSlots::resetActiveSlot(int side) {
    if (side < 0 || side >= kActiveCount) return nullptr;
    return active[side] = defaultAttack();
}

// Compares contents rather than addresses, leaving out hotkey and side, so an ability still
// matches itself after moving to another key.
bool QuickSlots::sameAbility(const HeroAbility& a, const HeroAbility& b) {
    return a.level == b.level && a.type == b.type && a.id == b.id && a.count == b.count &&
           a.value == b.value;
}

// Clears the entry's own note of its key before letting go of the pointer; otherwise the entry
// would still claim a key it no longer has.
void QuickSlots::emptyHotkey(int n) {
    if (hotkeys[n]) {
        hotkeys[n]->hotkey = 0;
        hotkeys[n]->side = 0;
    }
    hotkeys[n] = nullptr;
}

// The caller sets entry->hotkey first, from 1 to kHotkeyCount; key 1 is index 0. Any other number,
// including 0 for no key, changes nothing.
void QuickSlots::bindHotkey(HeroAbility* entry) {
    if (!entry || entry->hotkey < 1 || entry->hotkey > kHotkeyCount) return;
    const int n = entry->hotkey - 1;
    if (hotkeys[n] && sameAbility(*hotkeys[n], *entry)) return;
    emptyHotkey(n);
    // One ability sits on one hotkey: the new one takes it from any other.
    for (int k = 0; k < kHotkeyCount; ++k) {
        // Nulled directly instead of through emptyHotkey: the old key may hold this very entry,
        // and zeroing its hotkey would erase the number just assigned.
        if (k != n && hotkeys[k] && sameAbility(*hotkeys[k], *entry)) hotkeys[k] = nullptr;
    }
    hotkeys[n] = entry;
}

void QuickSlots::unbindEntry(const HeroAbility& entry) {
    // A copy: the entry may be one of those emptied, and its fields change on the way.
    const HeroAbility ability = entry;
    for (int k = 0; k < kHotkeyCount; ++k) {
        if (hotkeys[k] && sameAbility(*hotkeys[k], ability)) emptyHotkey(k);
    }
}

bool QuickSlots::checkActiveSlotAfterUse(int side) {
    if (side < 0 || side >= kActiveCount || !active[side]) return false;
    for (int s = 0; s < kActiveCount; ++s) {
        HeroAbility* entry = active[s];
        if (entry->type == HeroAbility::kScroll) {
            if (entry->count > 0) return true;
            // Hotkeys pointing to the used-up scroll are emptied too, so a key cannot bring it
            // back into the slot.
            unbindEntry(*entry);
            active[s] = defaultAttack();
            return false;
        }
        if (entry->type == HeroAbility::kChargedItem) {
            if (entry->count <= 0) return false;
            // useCharge runs only when stats are bound and chargedActive is set; if it then
            // returns false, the slot goes back to the attack.
            if (stats_ && stats_->chargedActive && !stats_->useCharge()) {
                active[s] = defaultAttack();
            }
            return true;
        }
    }
    return true;
}

bool QuickSlots::holds(const HeroAbility* slot, std::int32_t type, std::int32_t id) const {
    return slot && slot->type == type && slot->id == id;
}

// Matches by type and id only, so level and value do not matter, and a scroll with any count left
// stays where it is.
void QuickSlots::dropEmptyScrolls(std::int32_t spellId) {
    auto emptyScroll = [&](const HeroAbility* slot) {
        return holds(slot, HeroAbility::kScroll, spellId) && slot->count < 1;
    };
    for (int k = 0; k < kHotkeyCount; ++k) {
        if (emptyScroll(hotkeys[k])) {
            hotkeys[k]->hotkey = 0;
            hotkeys[k] = nullptr;
        }
    }
    for (HeroAbility*& entry : active) {
        if (emptyScroll(entry)) entry = defaultAttack();
    }
}

// Looks only for the spell type: a scroll with the same id keeps its slots.
void QuickSlots::removeSpell(std::int32_t spellId) {
    for (HeroAbility*& entry : active) {
        if (holds(entry, HeroAbility::kSpell, spellId)) entry = defaultAttack();
    }
    for (int k = 0; k < kHotkeyCount; ++k) {
        if (holds(hotkeys[k], HeroAbility::kSpell, spellId)) {
            hotkeys[k]->hotkey = 0;
            hotkeys[k] = nullptr;
        }
    }
}

// Returns the charged entry even when its id or count keeps it out of the secondary slot, so a
// non-null result does not mean it was bound.
HeroAbility* QuickSlots::bindChargedItem() {
    if (!stats_) return nullptr;
    HeroAbility* charged = &stats_->chargedAbility;
    if (charged->id > 0 && charged->count >= 0) active[kSecondary] = charged;
    return charged;
}

void QuickSlots::releaseChargedItem() {
    auto isCharged = [](const HeroAbility* e) { return e && e->type == HeroAbility::kChargedItem; };
    for (HeroAbility* entry : hotkeys) {
        if (isCharged(entry) && stats_) {
            stats_->chargedAbility.count = 0;
            stats_->chargedAbility.value = 0;
            // The stats hold a single charged entry, so one match is enough.
            break;
        }
    }
    for (HeroAbility*& entry : active) {
        if (isCharged(entry)) entry = defaultAttack();
    }
}

// ---- the saved records ----

HeroAbility* QuickSlots::entryOf(std::int32_t type, std::int32_t id) {
    // The ids are checked against the upper bound only; load drops negative ones before calling.
    if (!stats_) return nullptr;
    switch (type) {
        case HeroAbility::kSkill:
            return id < CharacterStats::kSkillCount ? &stats_->skills[id] : nullptr;
        case HeroAbility::kSpell:
            return id < CharacterStats::kSpellCount ? &stats_->spells[id] : nullptr;
        case HeroAbility::kScroll:
            return id < CharacterStats::kScrollCount ? &stats_->scrolls[id] : nullptr;
        case HeroAbility::kChargedItem:
            return &stats_->chargedAbility;  // a single entry: the id does not choose it
        default:
            return nullptr;
    }
}

// Active slots come first, then hotkeys, four bytes each: a 16-bit id, the type and the side. load
// tells the two groups apart by position alone.
void QuickSlots::save(ByteBuffer& buffer) const {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kQuickSlotSection));
    for (int s = 0; s < kActiveCount; ++s) writeRecord(buffer, active[s], s);
    for (const HeroAbility* entry : hotkeys) writeRecord(buffer, entry, entry ? entry->side : 0);
}

// Skipped records leave their slot as it was, so the slots should be cleared beforehand. The stats
// must already be loaded, since the entries' counts decide what is restored.
void QuickSlots::load(ByteBuffer& buffer) {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kQuickSlotSection));
    for (int record = 0; record < kActiveCount + kHotkeyCount; ++record) {
        const std::int16_t id = buffer.readInt16();
        const std::uint8_t type = buffer.readByte();
        const std::uint8_t side = buffer.readByte();
        if (id < 0) continue;
        HeroAbility* entry = entryOf(type, id);
        if (!entry) continue;
        if (record < kActiveCount) {
            const bool spent =
                (type == HeroAbility::kScroll || type == HeroAbility::kChargedItem) &&
                entry->count <= 0;
            // A spent scroll or charged item is not restored, and the slot keeps what it had, the
            // attack after a clear.
            if (!spent) active[record] = entry;
            continue;
        }
        // Only the two sides exist; another byte would send the F-key to no active entry.
        entry->side = side < kActiveCount ? side : kPrimary;
        // Set before bindHotkey, which reads the key from the entry. If one ability is saved on
        // keys 1 and 3, the second call moves it to 3 and empties key 1.
        entry->hotkey = record - kActiveCount + 1;
        bindHotkey(entry);
    }
}
