// The HUD's game side over the hero of this run and the managers that serve it.
#include "ui/HudGameWorld.h"

#include "audio/SoundSet.h"
#include "combat/ActionManager.h"
#include "combat/SkillTable.h"
#include "combat/SpellInfo.h"
#include "combat/SpellTable.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "itemdata/ItemBaseTable.h"
#include "items/ItemBase.h"
#include "ports/GameHost.h"
#include "ports/ManagerPorts.h"
#include "render/RenderManager.h"
#include "ui/CarriedItemIcon.h"
#include "ui/HudLayout.h"
#include "world/Level.h"

namespace {

// Gives the HUD its view of the running game and carries out the HUD's belt presses and automap
// toggle. Values are read at the moment of the call from the hero, the quick slots and the action
// manager; the class has no data fields, so nothing needs refreshing between frames. A belt press
// moves an item between belt, cursor and backpack as a unique_ptr, so it has one owner at each
// step. Callers receive the object through makeHudGameWorld() and know only the HudWorld
// interface.
class HudGameWorld : public HudWorld {
  public:
    double life() const override { return stats().currentLife(); }
    double maxLife() const override { return stats().maxLife(); }
    double mana() const override { return stats().currentMana(); }
    double maxMana() const override { return stats().maxMana(); }
    std::uint32_t experience() const override { return stats().experience; }
    std::int32_t level() const override { return stats().level(); }
    bool canSpendAttributePoints() const override { return stats().canSpendAttributePoints(); }

    int extraBeltRows() const override { return inventory().beltRows; }
    const ITM_BASE* beltItem(int index) const override {
        // An index outside the belt answers null, just as an empty pocket does. The pointer is
        // only lent: the inventory keeps the item, so it must not be kept beyond a change of that
        // pocket.
        if (index < 0 || index >= PlayerInventory::kBeltPocketCount) return nullptr;
        return inventory().belt[index].get();
    }
    bool meetsRequirements(const ITM_BASE& item) const override {
        return inventory().backpack.meetsRequirements(item);
    }
    void useBeltPocket(int pocket) override { inventory().useBeltItem(pocket); }
    void pressBeltPocket(int index, bool right, bool shift, bool ctrl) override;

    ActionButtonLook actionButton(int side) const override {
        ActionButtonLook look;
        const HeroAbility* ability = PlayerController::instance().quickSlots.active[side];
        // An unassigned button, or an ability without a table row below, returns the look before
        // present is set.
        if (!ability) return look;
        const bool skill = ability->type == HeroAbility::kSkill;
        // Skills and spells have separate tables and separate timers, so an id means nothing
        // without its type; the cooldown below is chosen by the same test.
        const SpellInfo* row = skill ? skillInfo(ability->id) : spellInfo(ability->id);
        if (!row) return look;
        look.present = true;
        look.type = ability->type;
        look.icon = row->icon;
        look.iconColour = row->tint;
        const ActionManager& actions = ActionManager::instance();
        look.cooldownMs = skill ? actions.skillTimer(ability->id) : actions.spellTimer(ability->id);
        const Level* level = actions.level();
        // Without a level nothing is restricted, and that test must come first because the next
        // one reads the level. Only level 0, the town, asks for the flag.
        look.usableHere = !level || level->number != 0 || (row->flags & spellflag::kUsableInTown);
        // The hero is no caster of the cost formulas yet: every ability costs nothing.
        look.affordable = true;
        look.hotkey = ability->hotkey;
        // The hotkey may have been set for the other button; actionHotkey() uses this flag to tell
        // the two cases apart.
        look.hotkeyOnThisSide = ability->side == side;
        return look;
    }

    std::int32_t durabilityWarning(Piece piece) const override {
        const ITM_BASE* item = worn(piece);
        // An empty slot and an item with no maximum durability give 0, no warning. Otherwise a
        // durability of 2 gives level 2 and one of 5 gives level 1.
        return item && item->maxDurability > 0 ? hud::wearWarning(item->durability) : 0;
    }
    std::int32_t mainHandKind() const override {
        const ITM_BASE* item = worn(kMainHand);
        return item ? item->itemKind() : kNoKind;
    }

    void toggleAutomap() override {
        RenderManager* screen = RenderManager::existing();
        if (!screen) return;
        screen->automapShown = !screen->automapShown;
        // The reset happens only when the map is switched on, not when it is hidden.
        if (screen->automapShown) screen->resetAutomap();
    }

    void drawItemIcon(RenderContext*, const ITM_BASE& item, int x, int y,
                      bool highlighted) override {
        GameHost* host = GameHost::current();
        // With no current host or no cursor port the icon is simply not drawn. The icon goes
        // through the cursor port, which is why the render context has no name here.
        if (CursorPort* cursor = host ? host->cursor() : nullptr) {
            drawCarriedItemIcon(*cursor, item, x, y, highlighted,
                                meetsRequirements(item) && !itemBroken(item));
        }
    }

  private:
    // Stands for an empty main hand; mainHandFrame() has no case for it and gives its default
    // picture.
    static constexpr std::int32_t kNoKind = 9;
    // "titlemov.wav", the interface's move sound.
    static constexpr int kMoveSound = 65;

    static CharacterStats& stats() { return Player::instance().stats; }
    static PlayerInventory& inventory() { return Player::instance().inventory; }
    // The equipment slot of each piece the HUD warns of.
    static const ITM_BASE* worn(Piece piece) {
        // The position is the Piece number and the value the equipment slot, so this list must
        // follow the order of the Piece enum.
        static const int kSlots[kPieceCount] = {1, 0, 7, 6, 5};
        return Player::instance().inventory.equipment[kSlots[piece]].get();
    }
};

// A right press uses the pocket's item. A left press puts the held item into the pocket, or takes
// the pocket's item out when nothing is held. The ctrl state has no effect.
void HudGameWorld::pressBeltPocket(int index, bool right, bool shift, bool) {
    PlayerInventory& carried = inventory();
    if (index < 0 || index >= PlayerInventory::kBeltPocketCount) return;
    if (right) {
        carried.useBeltItem(index);
        return;
    }
    if (carried.cursorItem) {
        // Only potions and scrolls go into the belt; anything else stays held.
        const int location = carried.cursorItem->equipLocation();
        if (location != itemdata::equip::kPotion && location != itemdata::equip::kScroll) return;
        // The order matters: the cursor is emptied first so that the pocket's old item can take
        // its place, and that in turn leaves the pocket empty for the new one. With an empty
        // pocket the cursor just ends up empty.
        std::unique_ptr<ITM_BASE> held = carried.releaseCursorItem();
        if (std::unique_ptr<ITM_BASE> pocketed = carried.takeFromBelt(index)) {
            carried.holdOnCursor(std::move(pocketed));
        }
        // The sound is played before the move below, after which held no longer points to an item.
        held->playSound();
        carried.putInBelt(index, std::move(held));
        return;
    }
    std::unique_ptr<ITM_BASE> item = carried.takeFromBelt(index);
    if (!item) return;
    // SHIFT moves it into the backpack when it fits there; otherwise it comes onto the cursor.
    if (shift) {
        // Each result settles who owns the item: placed needs nothing more, poured away drops the
        // remaining object, and any other result puts it on the cursor so that it is not lost.
        switch (carried.backpack.mergeStack(item)) {
            case ItemGrid::kPlaced:
                break;
            case ItemGrid::kPouredAway:
                item.reset();
                break;
            default:
                carried.holdOnCursor(std::move(item));
                break;
        }
    } else {
        carried.holdOnCursor(std::move(item));
    }
    SoundSet& sounds = SoundSet::globalInstance();
    // Reached by both ways of taking an item out, with or without SHIFT. Putting an item in has
    // returned earlier with the item's own sound.
    if (!sounds.muted()) sounds.playItemFlat(kMoveSound, 1.0f);
}

}  // namespace

std::unique_ptr<HudWorld> makeHudGameWorld() {
    return std::make_unique<HudGameWorld>();
}
