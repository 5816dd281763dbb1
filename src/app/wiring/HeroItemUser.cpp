// The hero as the items see it: each item question answered from the Player's own records.
#include "app/wiring/HeroItemUser.h"

#include <algorithm>

#include "audio/SoundSet.h"
#include "combat/DamageRolls.h"
#include "common/Log.h"
#include "hero/ActionManagerPort.h"
#include "hero/HeroClassTables.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "hero/TimedEffects.h"
#include "itemdata/ItemBaseTable.h"
#include "items/ItemBase.h"
#include "ports/GameExit.h"
#include "ports/GameHost.h"
#include "ports/ManagerPorts.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "world/HitRecord.h"
#include "world/Level.h"
#include "world/LevelEvents.h"
#include "world/MapBlock.h"
#include "world/TileGrid.h"
#include "world/assets/PlayerGraphics.h"

namespace {

namespace eq = itemdata::equip;

bool validStat(int statId) {
    return statId >= 0 && statId < CharacterStats::kStatCount;
}
// The screen's tint mode that fades the world to black.
constexpr int kFadeToBlackTint = 1;
constexpr std::int32_t kEndingDelayMs = 1500;
// The treasure map's hidden place: the transition that marks it, its level event, the automap
// sign's cell bit and the item kind whose flip sound plays.
constexpr std::int32_t kTreasureTransition = 6;
constexpr std::int32_t kTreasureEvent = 10;
constexpr std::uint32_t kQuestSignBit = 0x20;
constexpr int kMapFlipKind = 32;

bool validSpell(int spellId) {
    return spellId >= 0 && spellId < CharacterStats::kSpellCount;
}

}  // namespace

HeroItemUser::HeroItemUser(Player& hero) : hero_(hero), quests_(hero) {}

std::int32_t HeroItemUser::statValue(int statId, bool baseHalf) const {
    if (!validStat(statId)) return 0;
    return (baseHalf ? hero_.stats.base : hero_.stats.bonus)[statId].value;
}

void HeroItemUser::addToStat(int statId, bool baseHalf, std::int32_t value, std::int32_t value2) {
    if (!validStat(statId)) return;
    StatEntry& entry = (baseHalf ? hero_.stats.base : hero_.stats.bonus)[statId];
    entry.value += value;
    entry.value2 += value2;
}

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

bool HeroItemUser::isDead() const {
    return hero_.dead || !hero_.isAlive();
}

double HeroItemUser::life() const {
    return hero_.stats.life;
}

double HeroItemUser::mana() const {
    return hero_.stats.mana;
}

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
    return item && item->equipLocation() == eq::kShield;
}

bool HeroItemUser::offHandEmpty() const {
    return hero_.inventory.equipped(PlayerInventory::kOffHand) == nullptr;
}

void HeroItemUser::setBeltRows(int rows) {
    hero_.inventory.beltRows = std::clamp(rows, 0, PlayerInventory::kBeltRowsMax - 1);
}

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

void HeroItemUser::addSpellBonus(int spellId, std::int32_t levels) {
    if (validSpell(spellId)) hero_.stats.spellBonus[spellId] += levels;
}

int HeroItemUser::spellLevel(int spellId) const {
    return validSpell(spellId) ? hero_.stats.abilityValue(spellId) : 0;
}

void HeroItemUser::removeQuickSlotSpell(int spellId) {
    PlayerController::instance().quickSlots.removeSpell(spellId);
}

void HeroItemUser::updateLightRadius() {
    // Items may raise or lower the light, within a lantern's reach of the hero.
    constexpr std::int32_t kLeastLightRadius = 10;
    constexpr std::int32_t kGreatestLightRadius = 26;
    hero_.light.setRadius(std::clamp(hero_.stats.total(CharacterStats::LightRadius),
                                     kLeastLightRadius, kGreatestLightRadius));
}

void HeroItemUser::addMaxPercent(bool life, std::int32_t amount) {
    (life ? hero_.stats.lifePercent : hero_.stats.manaPercent) += amount;
}

void HeroItemUser::setMonsterForm(int form, int appearance) {
    hero_.setMonsterForm(form, appearance, false);
}

std::int32_t HeroItemUser::addItemSpell(bool whenStruck, int spellId, std::int32_t chance) {
    // Keys only have to differ among the items worn at one time: the lowest free one.
    constexpr std::int32_t kLastKey = 32767;
    std::map<std::int32_t, ItemSpell>& spells =
        whenStruck ? hero_.stats.struckSpells : hero_.stats.strikeSpells;
    std::int32_t key = 0;
    for (const auto& entry : spells) {
        if (entry.first != key) break;
        ++key;
    }
    if (key > kLastKey) return -1;
    spells[key] = {spellId, chance};
    return key;
}

void HeroItemUser::removeItemSpell(bool whenStruck, std::int32_t key) {
    if (whenStruck) {
        hero_.stats.removeStruckSpell(key);
    } else {
        hero_.stats.removeStrikeSpell(key);
    }
}

bool HeroItemUser::addSetPiece(int pieceBit, int setId) {
    return hero_.stats.addSetPiece(pieceBit, setId);
}

void HeroItemUser::removeSetPiece(int setId, int pieceBit) {
    hero_.stats.removeSetPiece(setId, pieceBit);
}

int HeroItemUser::setPieceCount(int setId) const {
    return hero_.stats.setPieceCount(setId);
}

void HeroItemUser::raiseSpellLevel(int spellId) {
    if (validSpell(spellId)) ++hero_.stats.spells[static_cast<std::size_t>(spellId)].level;
}

std::int32_t HeroItemUser::spellCooldownLeft(int spellId) const {
    const ActionManagerPort* actions = ActionManagerPort::installed();
    return actions ? actions->spellCooldownLeft(spellId) : 0;
}

bool HeroItemUser::inTown() const {
    return hero_.inTown();
}

void HeroItemUser::castScroll(int spellId, std::int32_t level, bool aimed) {
    if (!validSpell(spellId)) return;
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

bool HeroItemUser::knowsRecipe(int recipeId) const {
    return hero_.crafting.knows(recipeId);
}

void HeroItemUser::learnRecipe(int recipeId) {
    hero_.crafting.learn(recipeId);
}

int HeroItemUser::questStage(int quest) const {
    return hero_.quests.stage(quest);
}

void HeroItemUser::setQuestStage(int quest, int stage) {
    hero_.quests.setStage(quest, stage);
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
    if (!hero_.graphics) return;
    hero_.graphics->setAppearance({hero_.heroClass, armourLook, weaponLook},
                                  hero_.graphics->dungeon());
    hero_.updateAnimationLength();
}

int HeroItemUser::attackTime(int itemKind, double speedStep, double bonus) const {
    namespace pg = playergfx;
    const int base = pg::attackDuration(hero_.heroClass, pg::attackGroupOfItemKind(itemKind));
    const int time = static_cast<int>(base * (speedStep + 1.0));
    return time - static_cast<int>((time / 2) * bonus);
}

void HeroItemUser::set(const ItemTimedEffect& effect) {
    TimedEffects* effects = TimedEffects::heroEffects();
    if (!effects) return;
    TimedEffectRecord record;
    record.kind = effect.kind;
    record.remaining = effect.durationMs;
    record.flag = static_cast<std::uint8_t>(effect.flag);
    record.stackCount = effect.stackCount;
    record.maxStacks = effect.maxStacks;
    record.modifiers[0] = {effect.statId, effect.amount, 0};
    effects->set(effect.id, record);
}

std::int32_t HeroItemUser::ChargedView::spellId() const {
    return item ? item->spellOrAmount : 0;
}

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
    if (item && item->charges > 0) --item->charges;
}

std::int32_t HeroItemUser::ChargedView::itemEntityId() const {
    return item ? item->entityId : -1;
}

void HeroItemUser::speakOnce(int speech) {
    hero_.playSpeechOnce(speech, true);
}

ItemQuests* HeroItemUser::quests() {
    return &quests_;
}

std::int32_t HeroItemUser::QuestView::questStateOf(std::int32_t quest) const {
    return hero_.quests.quest(quest).state;
}

std::int32_t HeroItemUser::QuestView::questStageOf(std::int32_t quest) const {
    return hero_.quests.stage(quest);
}

void HeroItemUser::QuestView::setQuestStageOf(std::int32_t quest, std::int32_t stage) {
    hero_.quests.setStage(quest, stage);
}

void HeroItemUser::QuestView::setQuestExtraOf(std::int32_t quest, std::int32_t extra) {
    hero_.quests.setExtra(quest, extra);
}

void HeroItemUser::QuestView::startQuest(std::int32_t quest) {
    hero_.quests.start(quest);
}

void HeroItemUser::QuestView::advanceQuestStep(std::int32_t quest) {
    hero_.quests.advance(quest);
}

void HeroItemUser::QuestView::completeQuestStep(std::int32_t quest) {
    hero_.quests.complete(quest);
}

void HeroItemUser::QuestView::setQuestLine(std::int32_t quest, std::int32_t level,
                                           std::int32_t place) {
    hero_.quests.setPlace(quest, level, place);
}

void HeroItemUser::QuestView::storeTablePlace(std::int32_t quest) {
    const QuestPlace p = hero_.quests.questPlace(quest);
    hero_.quests.setPlace(quest, p.level, p.place);
}

void HeroItemUser::endGame() {
    PanelManager::instance().closeAll();
    if (GameHost* host = GameHost::current()) host->setTintMode(kFadeToBlackTint);
    if (GameExit* exit = GameExit::current())
        exit->requestExit(GameExit::kEndingMovies, kEndingDelayMs);
    Log::writeLine("HERO: the game ends; the victory follows.");
}

void HeroItemUser::openStarMap() {
    PanelManager& panels = PanelManager::instance();
    panels.closeAll();
    panels.togglePanel(kStarMapPanel);
}

bool HeroItemUser::revealTreasurePlace() {
    Level* level = hero_.level ? hero_.level->playedLevel() : nullptr;
    if (!level) return false;
    const LevelTransition place = level->findTransition(kTreasureTransition);
    const TilePoint cell{static_cast<std::uint16_t>(place.x & ~1u),
                         static_cast<std::uint16_t>(place.y & ~1u)};
    if (LevelEventManager* events = level->events()) events->fire(kTreasureEvent);
    if (TileCell* c = level->grid().cellAt(cell)) c->effectBits |= kQuestSignBit;
    SoundSet::globalInstance().playItemTypeSound(kMapFlipKind);
    return true;
}
