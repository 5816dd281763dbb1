// The hero as the items see it: each item question answered from the Player's own records.
#include "app/wiring/HeroItemUser.h"

#include <algorithm>

#include "combat/DamageRolls.h"
#include "hero/ActionManagerPort.h"
#include "hero/HeroClassTables.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "hero/TimedEffects.h"
#include "itemdata/ItemBaseTable.h"
#include "items/ItemBase.h"
#include "world/HitRecord.h"
#include "world/assets/PlayerGraphics.h"

namespace {

namespace eq = itemdata::equip;

// Guards the indexing of the stat tables, as ids come from the items.
bool validStat(int statId) {
    return statId >= 0 && statId < CharacterStats::kStatCount;
}
bool validSpell(int spellId) {
    return spellId >= 0 && spellId < CharacterStats::kSpellCount;
}

}  // namespace

HeroItemUser::HeroItemUser(Player& hero) : hero_(hero) {}

// Picks between two separate tables, the hero's base stats and the bonuses on top of them. An
// unknown id reads as 0.
std::int32_t HeroItemUser::statValue(int statId, bool baseHalf) const {
    if (!validStat(statId)) return 0;
    return (baseHalf ? hero_.stats.base : hero_.stats.bonus)[statId].value;
}

// Adds to both numbers of the entry, so a worn item's effect is taken off by the same call with
// both values negated.
void HeroItemUser::addToStat(int statId, bool baseHalf, std::int32_t value, std::int32_t value2) {
    if (!validStat(statId)) return;
    StatEntry& entry = (baseHalf ? hero_.stats.base : hero_.stats.bonus)[statId];
    entry.value += value;
    entry.value2 += value2;
}

// The limit depends on the hero's class. The class table holds attributes only, so the stat id is
// turned into an attribute slot first; a stat that is no attribute gives 0.
std::int32_t HeroItemUser::attributeMaximum(int statId) const {
    if (!CharacterStats::isAttribute(statId)) return 0;
    const auto id = static_cast<CharacterStats::StatId>(statId);
    return heroclass::classTable(hero_.stats.heroClass)
        .attributeMaxima[CharacterStats::attributeSlot(id)];
}

int HeroItemUser::heroClass() const {
    return hero_.heroClass;
}

int HeroItemUser::characterLevel() const {
    return hero_.stats.level();
}

// Either sign is enough: the dead flag or the hero's own alive test.
bool HeroItemUser::isDead() const {
    return hero_.dead || !hero_.isAlive();
}

double HeroItemUser::life() const {
    return hero_.stats.life;
}

double HeroItemUser::mana() const {
    return hero_.stats.mana;
}

// Stored as given, with no comparison to maxLife() here and no test for a dead hero, unlike
// addLife().
void HeroItemUser::setLife(double life) {
    hero_.stats.life = life;
}

void HeroItemUser::setMana(double mana) {
    hero_.stats.mana = mana;
}

double HeroItemUser::maxLife() const {
    return hero_.stats.maxLife();
}

double HeroItemUser::maxMana() const {
    return hero_.stats.maxMana();
}

// A dead hero is left alone, so an item's healing cannot bring him back.
void HeroItemUser::addLife(std::int32_t amount) {
    if (!isDead()) hero_.stats.addLife(amount);
}

void HeroItemUser::addMana(std::int32_t amount) {
    if (!isDead()) hero_.stats.addMana(amount);
}

void HeroItemUser::takeSelfHit(const ItemSelfHit& hit) {
    // The hero strikes itself: its own take-hit weighs the hit like any other, and the frame's
    // death check does the rest.
    HitRecord record;
    record.attacker = &hero_.presence;
    record.attackerKind = hero_.presence.entityRef().kind;
    record.attackerId = hero_.entityId;
    record.attackType = hit.attackType;
    record.damageKind = static_cast<std::uint32_t>(hit.damageKinds);
    record.damageArg0 = hit.amount;
    // The fixed-damage callback goes with the amount in damageArg0; the two have to be set
    // together.
    record.callback = damage::fixedDamage;
    record.toHit = hit.toHit;
    record.attackerLevel = hit.attackerLevel;
    hero_.takeHit(record);
}

bool HeroItemUser::wearsMainHandWeapon() const {
    return hero_.inventory.equipped(PlayerInventory::kMainHand) != nullptr;
}

bool HeroItemUser::wearsShield() const {
    const ITM_BASE* item = hero_.inventory.equipped(PlayerInventory::kOffHand);
    // An item in the off hand is not enough: with a second weapon there, both this and
    // offHandEmpty() are false.
    return item && item->equipLocation() == eq::kShield;
}

bool HeroItemUser::offHandEmpty() const {
    return hero_.inventory.equipped(PlayerInventory::kOffHand) == nullptr;
}

// Held between 0 and one less than kBeltRowsMax, so a negative number becomes 0.
void HeroItemUser::setBeltRows(int rows) {
    hero_.inventory.beltRows = std::clamp(rows, 0, PlayerInventory::kBeltRowsMax - 1);
}

// The hero's stats get the address of the view, not of the item. The view is pointed at the item
// first, and a null item takes both away.
void HeroItemUser::setChargedItem(ITM_BASE* item) {
    charged_.item = item;
    hero_.stats.setChargedItem(item ? &charged_ : nullptr);
}

void HeroItemUser::bindChargedItem(ITM_BASE&) {
    PlayerController::instance().quickSlots.bindChargedItem();
}

void HeroItemUser::releaseChargedItem(ITM_BASE&) {
    PlayerController::instance().quickSlots.releaseChargedItem();
}

// Adds to a running sum; negative levels take an earlier bonus off.
void HeroItemUser::addSpellBonus(int spellId, std::int32_t levels) {
    if (validSpell(spellId)) hero_.stats.spellBonus[spellId] += levels;
}

int HeroItemUser::spellLevel(int spellId) const {
    return validSpell(spellId) ? hero_.stats.abilityValue(spellId) : 0;
}

void HeroItemUser::removeQuickSlotSpell(int spellId) {
    PlayerController::instance().quickSlots.removeSpell(spellId);
}

// addToStat() changes only the entry, so this carries the new total over to the light itself.
void HeroItemUser::updateLightRadius() {
    hero_.light.setRadius(hero_.stats.total(CharacterStats::LightRadius));
}

void HeroItemUser::addMaxPercent(bool life, std::int32_t amount) {
    (life ? hero_.stats.lifePercent : hero_.stats.manaPercent) += amount;
}

void HeroItemUser::setMonsterForm(int form, int appearance) {
    hero_.setMonsterForm(form, appearance, false);
}

// Returns the key that removeItemSpell() needs later, or -1 when no key is free.
std::int32_t HeroItemUser::addItemSpell(bool whenStruck, int spellId, std::int32_t chance) {
    // Keys only have to differ among the items worn at one time: the lowest free one.
    constexpr std::int32_t kLastKey = 32767;
    std::map<std::int32_t, ItemSpell>& spells =
        whenStruck ? hero_.stats.struckSpells : hero_.stats.strikeSpells;
    std::int32_t key = 0;
    // The map is sorted by key, so the first mismatch is the lowest gap. With keys 0, 1 and 3
    // taken, the loop stops at 3 with key 2; with no gap, key ends one past the last.
    for (const auto& entry : spells) {
        if (entry.first != key) break;
        ++key;
    }
    if (key > kLastKey) return -1;
    spells[key] = {spellId, chance};
    return key;
}

// The flag must match the one given to addItemSpell(): the two maps number their entries
// separately, so key 0 can exist in both.
void HeroItemUser::removeItemSpell(bool whenStruck, std::int32_t key) {
    if (whenStruck) {
        hero_.stats.removeStruckSpell(key);
    } else {
        hero_.stats.removeStrikeSpell(key);
    }
}

// Piece first and set second here, but the other way round in removeSetPiece(); both are plain
// ints, so the compiler will not catch a swap.
bool HeroItemUser::addSetPiece(int pieceBit, int setId) {
    return hero_.stats.addSetPiece(pieceBit, setId);
}

void HeroItemUser::removeSetPiece(int setId, int pieceBit) {
    hero_.stats.removeSetPiece(setId, pieceBit);
}

int HeroItemUser::setPieceCount(int setId) const {
    return hero_.stats.setPieceCount(setId);
}

// Raises the level of the hero's own spell entry, apart from the bonus levels that addSpellBonus()
// keeps. No upper limit is applied here.
void HeroItemUser::raiseSpellLevel(int spellId) {
    if (validSpell(spellId)) ++hero_.stats.spells[static_cast<std::size_t>(spellId)].level;
}

std::int32_t HeroItemUser::spellCooldownLeft(int spellId) const {
    const ActionManagerPort* actions = ActionManagerPort::installed();
    // With no action manager installed there is nothing to wait for, hence 0.
    return actions ? actions->spellCooldownLeft(spellId) : 0;
}

bool HeroItemUser::inTown() const {
    return hero_.inTown();
}

void HeroItemUser::castScroll(int spellId, std::int32_t level, bool aimed) {
    if (!validSpell(spellId)) return;
    // A one-use entry built for this cast, with the level the caller gives instead of the one in
    // the hero's own scroll table.
    HeroAbility scroll;
    scroll.type = HeroAbility::kScroll;
    scroll.id = spellId;
    scroll.level = level;
    scroll.count = 1;
    PlayerController& controller = PlayerController::instance();
    if (aimed) {
        controller.setCursorModeForAbility(scroll);
    } else {
        controller.castSpellAtSelf(scroll);
    }
}

int HeroItemUser::questStage(int quest) const {
    return hero_.quests.quest(quest).state;
}

void HeroItemUser::setQuestStage(int quest, int stage) {
    hero_.quests.setState(quest, stage);
}

void HeroItemUser::completeQuest(int quest) {
    hero_.quests.complete(quest);
}

void HeroItemUser::speak(int speech) {
    hero_.playSpeechOnce(speech, false);
}

int HeroItemUser::armourLook() const {
    return hero_.stats.armourLook;
}

int HeroItemUser::weaponLook() const {
    return hero_.stats.weaponLook;
}

void HeroItemUser::setLooks(int armourLook, int weaponLook) {
    hero_.stats.armourLook = armourLook;
    hero_.stats.weaponLook = weaponLook;
    // The looks are already stored at this point, so a hero without graphics still keeps them.
    if (!hero_.graphics) return;
    hero_.graphics->setAppearance({hero_.heroClass, armourLook, weaponLook},
                                  hero_.graphics->dungeon());
    // Must follow the change of appearance, since the animation's length is to fit the new look.
    hero_.updateAnimationLength();
}

// Scales the base duration by the speed step, then takes off the bonus's share of half the result.
// A base of 600 with a step of 0.25 gives 750; a bonus of 0.5 takes off 187 (half of 375, cut
// down), leaving 563. A bonus of 1 about halves the time.
int HeroItemUser::attackTime(int itemKind, double speedStep, double bonus) const {
    namespace pg = playergfx;
    const int base = pg::attackDuration(hero_.heroClass, pg::attackGroupOfItemKind(itemKind));
    const int time = static_cast<int>(base * (speedStep + 1.0));
    return time - static_cast<int>((time / 2) * bonus);
}

void HeroItemUser::set(const ItemTimedEffect& effect) {
    TimedEffects* effects = TimedEffects::heroEffects();
    // Without a list of hero effects the item's effect is dropped silently.
    if (!effects) return;
    TimedEffectRecord record;
    record.kind = effect.kind;
    record.remaining = effect.durationMs;
    record.flag = static_cast<std::uint8_t>(effect.flag);
    record.stackCount = effect.stackCount;
    record.maxStacks = effect.maxStacks;
    // An item's effect changes one stat, so only the first modifier is filled.
    record.modifiers[0] = {effect.statId, effect.amount, 0};
    effects->set(effect.id, record);
}

std::int32_t HeroItemUser::ChargedView::spellId() const {
    return item ? item->spellOrAmount : 0;
}

// Tells whether the item is of the charged sort, not whether any are left: one with the flag and 0
// charges still answers true.
bool HeroItemUser::ChargedView::hasCharges() const {
    return item && (item->flags & ITM_BASE::kHasCharges);
}

std::int32_t HeroItemUser::ChargedView::charges() const {
    return item ? item->charges : 0;
}

std::int32_t HeroItemUser::ChargedView::maxCharges() const {
    return item ? item->maxCharges : 0;
}

void HeroItemUser::ChargedView::spendCharge() {
    // Stops at zero, so an empty item never goes negative.
    if (item && item->charges > 0) --item->charges;
}

std::int32_t HeroItemUser::ChargedView::itemEntityId() const {
    // -1 stands for no item, where the other numbers answer 0.
    return item ? item->entityId : -1;
}
