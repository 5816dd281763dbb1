// Item records read from the input, one 96-byte slot after another. Each slot checks:
// - a class code outside 2..15 is no item and only its code byte is read;
// - every item read answers its queries (name, popup, value, requirements, footprint) whatever
//   its base id, stat words or text;
// - a piece of equipment worn and taken off again (identified, so that a unique's or set piece's
//   properties act) leaves every stat entry of the hero as it was;
// - saving the item gives back the slot byte for byte, so no file changes by being loaded, but
//   for a stray equipped bit, which an item of its own class drops, and a quest item a save
//   leaves out once its quest is over, whose record still comes back whole.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/ByteBuffer.h"
#include "items/EquipmentItem.h"
#include "items/ItemLoader.h"
#include "items/ItemUser.h"
#include "items/QuestItem.h"

namespace {

// A hero of plain numbers that wears anything: every change an item makes lands in its entries.
class NumbersHero : public ItemUser, private ItemWearerLook, private ItemTimedEffects {
  public:
    static constexpr int kEntries = 78;

    ItemWearerLook& look() override { return *this; }
    ItemTimedEffects& timedEffects() override { return *this; }
    std::int32_t statValue(int id, bool baseHalf) const override {
        return id >= 0 && id < kEntries ? (baseHalf ? base : bonus)[id][0] : 0;
    }
    void addToStat(int id, bool baseHalf, std::int32_t value, std::int32_t value2) override {
        if (id < 0 || id >= kEntries) return;
        (baseHalf ? base : bonus)[id][0] += value;
        (baseHalf ? base : bonus)[id][1] += value2;
    }
    std::int32_t attributeMaximum(int) const override { return 999; }
    int heroClass() const override { return 0; }
    int characterLevel() const override { return 30; }
    bool isDead() const override { return false; }
    double life() const override { return 10; }
    double mana() const override { return 10; }
    void setLife(double) override {}
    void setMana(double) override {}
    double maxLife() const override { return 100; }
    double maxMana() const override { return 100; }
    void addLife(std::int32_t) override {}
    void addMana(std::int32_t) override {}
    void takeSelfHit(const ItemSelfHit&) override {}
    bool wearsMainHandWeapon() const override { return false; }
    bool wearsShield() const override { return false; }
    bool offHandEmpty() const override { return true; }
    void setBeltRows(int) override {}
    void setChargedItem(ITM_BASE*) override {}
    void bindChargedItem(ITM_BASE&) override {}
    void releaseChargedItem(ITM_BASE&) override {}
    void addSpellBonus(int, std::int32_t levels) override { spellLevels += levels; }
    void addMaxPercent(bool, std::int32_t amount) override { percents += amount; }
    std::int32_t addItemSpell(bool, int, std::int32_t) override { return spells++; }
    void removeItemSpell(bool, std::int32_t) override { --spells; }
    bool addSetPiece(int, int) override {
        ++pieces;
        return true;
    }
    void removeSetPiece(int, int) override { --pieces; }
    int setPieceCount(int) const override { return pieces; }
    int questStage(int) const override { return 0; }
    void setQuestStage(int, int) override {}
    void completeQuest(int) override {}
    void speak(int) override {}

    bool untouched() const {
        for (int id = 0; id < kEntries; ++id) {
            if (base[id][0] || base[id][1] || bonus[id][0] || bonus[id][1]) return false;
        }
        return spellLevels == 0 && percents == 0 && spells == 0 && pieces == 0;
    }

  private:
    int armourLook() const override { return 0; }
    int weaponLook() const override { return 0; }
    void setLooks(int, int) override {}
    int attackTime(int, double, double) const override { return 450; }
    void set(const ItemTimedEffect&) override {}

    std::int32_t base[kEntries][2] = {};
    std::int32_t bonus[kEntries][2] = {};
    std::int32_t spellLevels = 0, percents = 0, spells = 0, pieces = 0;
};

void wearAndTakeOff(ITM_BASE& item) {
    auto* equipment = dynamic_cast<EquipmentItem*>(&item);
    if (!equipment) return;
    const std::uint32_t flags = item.flags;
    item.flags |= ITM_BASE::kIdentified;
    NumbersHero hero;
    if (item.equip(hero)) {
        item.refresh(hero);
        item.unequip(hero);
    }
    if (!hero.untouched()) std::abort();
    item.flags = flags;
}

void askEverything(const ITM_BASE& item) {
    std::string text;
    item.name(text);
    item.categoryText(text);
    item.attackSpeedLine(text);
    ItemInfoLines lines;
    item.describe(lines);
    MaterialList materials;
    item.salvageMaterials(materials);
    // Summed wide: the answers of a damaged record may each be as large as an int holds.
    volatile std::int64_t sink =
        std::int64_t{item.value()} + item.repairCost() + item.rechargeCost() +
        item.strengthRequirement() + item.dexterityRequirement() + item.magicRequirement() +
        item.levelRequirement() + item.footprintRows() + item.footprintColumns() + item.iconId() +
        item.stackLimit() + item.stackCount() + item.colourMixId() + item.colourVariantId();
    (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::size_t at = 0; at < size; at += kItemSlotSize) {
        const std::size_t length = std::min<std::size_t>(kItemSlotSize, size - at);
        ByteBuffer slot(kItemSlotSize, false);
        std::memcpy(slot.data(), data + at, length);
        std::unique_ptr<ITM_BASE> item = loadItemSlot(slot, 0);
        const std::uint8_t code = slot.data()[0];
        if (code < kFirstItemClassCode || code > kLastItemClassCode) {
            if (item || slot.cursor() != 1) std::abort();
            continue;
        }
        if (!item) std::abort();
        askEverything(*item);
        wearAndTakeOff(*item);
        ByteBuffer saved(kItemSlotSize, false);
        item->save(saved);
        if (saved.cursor() == 0) {
            // Only a quest item whose quest no longer needs it is left out of a save; its
            // record itself must still come back whole.
            if (code != QuestItem::kClassCode || QuestItem::keptInSave(item->baseId, nullptr))
                std::abort();
            item->saveRecord(saved);
        }
        if (std::memcmp(saved.data(), slot.data(), kItemSlotSize) == 0) continue;
        // A record kept by its own class comes back without the equipped bit.
        slot.data()[kItemFlagsByte] &= static_cast<std::uint8_t>(~ITM_BASE::kEquipped);
        if (std::memcmp(saved.data(), slot.data(), kItemSlotSize) != 0) std::abort();
    }
    return 0;
}
