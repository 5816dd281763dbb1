// The ability popup's grid: filling it for a side, framing each entry by whether it can be used
// now, choosing an entry for the slot, binding hotkeys, and the entry's tooltip.
#include "panels/AbilityPopupPanel.h"

#include <algorithm>

#include "combat/ActionManager.h"
#include "combat/PlayerCaster.h"
#include "combat/SkillFormulas.h"
#include "combat/SkillTable.h"
#include "combat/SpellFormulas.h"
#include "combat/SpellTable.h"
#include "common/KeyCodes.h"
#include "hero/Player.h"
#include "hero/QuickSlots.h"
#include "items/ItemFormat.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"

namespace {

constexpr int kPopupPressSound = 65;  // "titlemov.wav"
// Cells are square and touch each other, so this is both the size of a cell and the distance from
// one cell to the next.
constexpr std::int32_t kPopupCellSide = 56;
// Seven rows of kColumns (11) give exactly kCellCount (77) cells. The three numbers must change
// together, or the rows computed in activate no longer fit the grid.
constexpr std::int32_t kPopupRows = 7;
constexpr std::int32_t kCooldownLabelWidth = 47;
constexpr std::int32_t kNoPaletteTint = -1;
constexpr std::int32_t kFirstFunctionKey = keycode::F1;
// onKeyDown turns a key code into a hotkey number by subtraction, which relies on F1 to F8 having
// consecutive codes.
constexpr std::int32_t kLastFunctionKey = keycode::F1 + 7;  // F8

// Only skills have a table of their own; scrolls and charged items share the spell table. An id
// therefore means nothing without its entry's type. The result can be null, and callers check for
// that.
const SpellInfo* rowOf(const HeroAbility& entry) {
    return entry.type == HeroAbility::kSkill ? skillInfo(entry.id) : spellInfo(entry.id);
}

// The running cooldown an entry waits for: its skill's, or its spell's for the other types.
std::int32_t timerOf(const HeroAbility& entry) {
    const ActionManager& actions = ActionManager::instance();
    return entry.type == HeroAbility::kSkill ? actions.skillTimer(entry.id)
                                             : actions.spellTimer(entry.id);
}

}  // namespace

AbilityPopupPanel::AbilityPopupPanel(Player& hero, QuickSlots& quickSlots, std::int32_t originX,
                                     std::int32_t originY)
    : Panel(kAbilityPopupPanel, originX, originY), hero_(hero), quickSlots_(quickSlots) {
    // One gap object serves as every separator in the list. isGap recognises it by address, not by
    // this type.
    gap_.type = kGapType;
}

// The first argument picks the side: 0 is the left slot, any other value the right. Without
// arguments nothing changes and the call fails. The list is filled here because onOpen only
// empties it.
bool AbilityPopupPanel::activate(const std::int32_t* args, std::int32_t count) {
    if (count == 0) return false;
    side_ = args[0] != 0 ? 1 : 0;
    // The bottom row fills first, from the left for the left slot and from the right for the
    // right one.
    for (std::int32_t k = 0; k < kCellCount; ++k) {
        // For example, k = 0 gives row 6, so y is 8 + 56 * 6 = 344; its x is 10 on the left side
        // and 10 + 56 * 10 = 570 on the right. k = 11 starts row 5.
        const std::int32_t row = kPopupRows - 1 - k / kColumns;
        const std::int32_t column = side_ == 0 ? k % kColumns : kColumns - 1 - k % kColumns;
        cells_[std::size_t(k)] = {10 + kPopupCellSide * column, 8 + kPopupCellSide * row,
                                  kPopupCellSide, kPopupCellSide};
    }
    fillList();
    // An index kept from the previous list could point at a different entry in the new one.
    hoveredElement_ = -1;
    return true;
}

// The entries are pointers to abilities held in the hero's stats, plus the panel's own gap; the
// list owns none of them. The order here is the order on screen, and an empty group still leaves
// its gap behind.
void AbilityPopupPanel::fillList() {
    entries_.clear();
    CharacterStats& stats = hero_.stats;
    // The left slot lists only what its rows allow there; the right slot takes everything.
    const bool all = side_ == 1;
    stats.listSkills(entries_, all);
    entries_.push_back(&gap_);
    stats.listSpells(entries_, all);
    entries_.push_back(&gap_);
    stats.listScrolls(entries_, all);
    entries_.push_back(&gap_);
    // The charged item's ability is listed only while it is active, has charges left and has a row
    // in the spell table. On the left side the row's flag must allow it as well.
    const HeroAbility& charged = stats.chargedAbility;
    const SpellInfo* row = spellInfo(charged.id);
    if (stats.chargedActive && charged.count > 0 && row &&
        (all || (row->flags & spellflag::kInAbilityPopup))) {
        entries_.push_back(&stats.chargedAbility);
    }
}

// Works out usability afresh from the hero's current state, so a frame changes as soon as mana,
// cooldown or place does. Only spells and skills are checked for cost; scrolls and charged items
// can fail only on a missing row, a cooldown or the town rule.
std::int32_t AbilityPopupPanel::frameKind(const HeroAbility& entry) const {
    const CharacterStats& stats = hero_.stats;
    const SpellInfo* row = rowOf(entry);
    if (!row) return kUnusableFrame;
    const PlayerCaster caster(stats);
    // The cost is paid from life or mana depending on the row. A cost equal to what is left is
    // still affordable.
    const double pool = (row->flags & spellflag::kCostsLife) ? stats.life : stats.mana;
    if (entry.type == HeroAbility::kSpell && spellCost(caster, entry.id) > pool) {
        return kUnusableFrame;
    }
    if (entry.type == HeroAbility::kSkill && skillCost(caster, entry.id) > pool) {
        return kUnusableFrame;
    }
    if (timerOf(entry) > 0) return kUnusableFrame;
    if (hero_.inTown() && !(row->flags & spellflag::kUsableInTown)) return kUnusableFrame;
    return entry.type;
}

void AbilityPopupPanel::render(RenderContext* context) {
    // Entries beyond the 77 cells have no place to be drawn, and hoveredEntry and onMouseDown
    // apply the same limit.
    const std::size_t shown = std::min<std::size_t>(entries_.size(), kCellCount);
    for (std::size_t k = 0; k < shown; ++k) {
        const HeroAbility& entry = *entries_[k];
        if (isGap(&entry)) continue;
        const SpellInfo* row = rowOf(entry);
        if (!row) continue;
        const std::int32_t x = originX() + cells_[k].x;
        const std::int32_t y = originY() + cells_[k].y;
        drawFramedIcon(context, frameKind(entry), true, row->icon, row->tint, x, y);
        std::int32_t label = 0;
        // A hotkey bound on the other side is marked by adding 1000: F3 gives label 3 when the
        // entry belongs to this side and 1003 when it does not. 0 means no hotkey.
        if (entry.hotkey > 0) label = entry.side == side_ ? entry.hotkey : entry.hotkey + 1000;
        drawCooldown(context, label, kCooldownLabelWidth, std::max(timerOf(entry), 0), x + 5,
                     y + 4);
        if (static_cast<std::int32_t>(k) == hoveredElement_) {
            // Types outside 0 to 3 use the last highlight icon, which also keeps the index inside
            // the five-element table.
            const std::int32_t type = entry.type >= 0 && entry.type < 4 ? entry.type : 4;
            drawIcon(context, true, kHighlightIcons[type], kNoPaletteTint, x, y);
        }
    }
}

HeroAbility* AbilityPopupPanel::hoveredEntry() const {
    if (hoveredElement_ < 0 || hoveredElement_ >= static_cast<std::int32_t>(entries_.size()) ||
        hoveredElement_ >= kCellCount) {
        return nullptr;
    }
    HeroAbility* entry = entries_[std::size_t(hoveredElement_)];
    return isGap(entry) ? nullptr : entry;
}

// Acts on the cell found by the last mouse move, not on the position of the press. Any press
// closes the popup, even one that hits no entry.
bool AbilityPopupPanel::onMouseDown(const MouseEvent&) {
    const bool onEntry = hoveredElement_ >= 0 &&
                         hoveredElement_ < static_cast<std::int32_t>(entries_.size()) &&
                         hoveredElement_ < kCellCount;
    if (onEntry) {
        HeroAbility* entry = entries_[std::size_t(hoveredElement_)];
        if (isGap(entry)) {
            // A gap is a choice too: it resets this side's slot instead of putting an entry there.
            quickSlots_.resetActiveSlot(side_);
        } else {
            // A scroll or charged item that has run out is not put into the slot.
            const bool spent =
                (entry->type == HeroAbility::kScroll || entry->type == HeroAbility::kChargedItem) &&
                entry->count <= 0;
            if (!spent) quickSlots_.active[std::size_t(side_)] = entry;
        }
        playInterfaceSound(kPopupPressSound);
    }
    // Closing comes last because onClose empties the list that the chosen entry was read from.
    if (manager()) manager()->togglePanel(id());
    return true;
}

// An empty cell or a gap still counts as hovered and takes the event; showEntryTooltip then adds
// nothing.
bool AbilityPopupPanel::onMouseMove(const MouseEvent& event) {
    for (std::int32_t k = 0; k < kCellCount; ++k) {
        if (!cells_[std::size_t(k)].contains(event.x, event.y)) continue;
        hoveredElement_ = k;
        showEntryTooltip();
        return true;
    }
    hoveredElement_ = -1;
    return false;
}

bool AbilityPopupPanel::onKeyDown(const KeyEvent& event) {
    HeroAbility* entry = hoveredEntry();
    if (!entry || event.key < kFirstFunctionKey || event.key > kLastFunctionKey) return false;
    // F1 becomes 1 and F8 becomes 8, leaving 0 free to mean no hotkey.
    entry->hotkey = event.key - (kFirstFunctionKey - 1);
    playInterfaceSound(kPopupPressSound);
    entry->side = side_;
    // The entry already carries its new key and side when it is handed over.
    quickSlots_.bindHotkey(entry);
    return true;
}

void AbilityPopupPanel::showEntryTooltip() const {
    const HeroAbility* entry = hoveredEntry();
    if (!entry) return;
    const SpellInfo* row = rowOf(*entry);
    const char* name = row ? row->name : "";
    Tooltip& tooltip = Tooltip::global();
    const Rect& cell = cells_[std::size_t(hoveredElement_)];
    // The cell is relative to the panel, while the anchor is given with the panel's origin added.
    tooltip.setAnchor({originX() + cell.x, originY() + cell.y, cell.width, cell.height});
    switch (entry->type) {
        case HeroAbility::kSkill:
            tooltip.addLine(formatItemText("%s SKILL", name));
            break;
        case HeroAbility::kSpell: {
            tooltip.addLine(formatItemText("%s SPELL", name));
            const auto level = static_cast<std::int8_t>(hero_.stats.abilityValue(entry->id));
            tooltip.addLine(formatItemText("SPELL LEVEL %i", level));
            break;
        }
        case HeroAbility::kScroll:
            tooltip.addLine(formatItemText("SCROLL OF %s", name));
            tooltip.addLine(
                formatItemText("%i SCROLL%s", entry->count, entry->count >= 2 ? "S" : ""));
            break;
        case HeroAbility::kChargedItem:
            tooltip.addLine(formatItemText("CHARGES OF %s", name));
            tooltip.addLine(formatItemText("%i OF %i CHARGES", entry->count, entry->value));
            break;
        default:
            break;
    }
    if (entry->hotkey > 0) tooltip.addLine(formatItemText("SPELL HOT KEY #F%i", entry->hotkey));
}
