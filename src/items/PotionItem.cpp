// Drinking potions and elixirs, and their popups.
#include "items/PotionItem.h"

#include "common/ByteBuffer.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"
#include "items/ItemUser.h"
#include "items/RestoreShare.h"

namespace {

// A partial potion draws only when its range is more than one value.
std::int32_t partialRestore(double maximum, int heroClass, int doublingClass) {
    return restoreShare(maximum, heroClass, doublingClass, false);
}

// The four elixirs with a timed effect. The golden and spectral elixirs are not among them;
// describe() returns for those before it asks.
bool isElixir(std::int32_t base) {
    return base == PotionItem::kVitalityElixir || base == PotionItem::kStrengthElixir ||
           base == PotionItem::kMagicElixir || base == PotionItem::kDexterityElixir;
}

}  // namespace

PotionItem::PotionItem(std::int32_t base, std::int32_t placement) : ITM_BASE(base, placement) {
    stampNow();
}

void PotionItem::save(ByteBuffer& buffer) const {
    // Leaving before the class code matters: a lone code byte without its base part would put the
    // rest of the buffer out of step.
    if (baseId == kSpectralElixir) return;
    buffer.writeByte(kClassCode);
    saveBasePart(buffer);
}

// False means nothing happened and no sound was played: the hero is dead, or the base id is not
// one handled here.
bool PotionItem::use(ItemUser& hero) {
    if (hero.isDead()) return false;
    switch (baseId) {
        case kHealing:
            hero.addLife(partialRestore(hero.maxLife(), hero.heroClass(), restoreclass::kWarrior));
            break;
        case kMana:
            hero.addMana(partialRestore(hero.maxMana(), hero.heroClass(), restoreclass::kSorceror));
            break;
        // Life and mana are worked out by separate calls, each from its own maximum and with its
        // own class, so the two amounts can differ.
        case kRejuvenation:
            hero.addLife(partialRestore(hero.maxLife(), hero.heroClass(), restoreclass::kWarrior));
            hero.addMana(partialRestore(hero.maxMana(), hero.heroClass(), restoreclass::kSorceror));
            break;
        // The full potions pass the whole maximum, not the missing part, and leave any capping to
        // the hero. The cast drops the fraction, so 120.7 becomes 120.
        case kFullHealing:
            hero.addLife(static_cast<std::int32_t>(hero.maxLife()));
            break;
        case kFullMana:
            hero.addMana(static_cast<std::int32_t>(hero.maxMana()));
            break;
        case kFullRejuvenation:
            hero.addLife(static_cast<std::int32_t>(hero.maxLife()));
            hero.addMana(static_cast<std::int32_t>(hero.maxMana()));
            break;
        case kVitalityElixir:
        case kStrengthElixir:
        case kMagicElixir:
        case kDexterityElixir:
            drinkElixir(hero);
            break;
        // This elixir hurts instead of healing: the hero takes a hit as large as his maximum life,
        // rounded down.
        case kGoldenElixir: {
            ItemSelfHit hit;
            hit.amount = static_cast<std::int32_t>(hero.maxLife());
            hero.takeSelfHit(hit);
            break;
        }
        case kSpectralElixir:
            drinkSpectralElixir(hero);
            break;
        default:
            return false;
    }
    playSound();
    return true;
}

// Each elixir has its own effect id and attribute. The default branch stands for the dexterity
// elixir, so call this only for the four elixir bases, as use() does.
void PotionItem::drinkElixir(ItemUser& hero) const {
    ItemTimedEffect effect;
    switch (baseId) {
        case kVitalityElixir:
            effect.id = 14;
            effect.statId = itemstat::kVitality;
            break;
        case kStrengthElixir:
            effect.id = 11;
            effect.statId = itemstat::kStrength;
            break;
        case kMagicElixir:
            effect.id = 12;
            effect.statId = itemstat::kMagic;
            break;
        default:
            effect.id = 13;
            effect.statId = itemstat::kDexterity;
            break;
    }
    effect.durationMs = kElixirDurationMs;
    // Half the character level, rounded down, plus 10: level 1 gives 10, level 25 gives 22.
    effect.amount = hero.characterLevel() / 2 + 10;
    hero.timedEffects().set(effect);
}

void PotionItem::drinkSpectralElixir(ItemUser& hero) const {
    // Before stage 9 of the quest the hero only speaks; no attribute or quest state changes.
    if (hero.questStage(kElixirQuest) < 9) {
        hero.speak(13);
        return;
    }
    static const int kAttributes[4] = {itemstat::kStrength, itemstat::kMagic, itemstat::kDexterity,
                                       itemstat::kVitality};
    std::int32_t raised = 0;
    // Three passes of one point per attribute hand out up to 12 points. The value is read again on
    // each pass, so an attribute stops at its maximum midway. With strength full and magic one
    // point short, magic takes 1, dexterity and vitality 3 each: 7 raised, leaving 5 free points.
    for (int pass = 0; pass < 3; ++pass) {
        for (int stat : kAttributes) {
            if (hero.statValue(stat, true) >= hero.attributeMaximum(stat)) continue;
            hero.addToStat(stat, true, 1, 0);
            ++raised;
        }
    }
    // The points an attribute at its maximum could not take become free points.
    hero.addToStat(itemstat::kFreePoints, true, 12 - raised, 0);
    hero.setQuestStage(kElixirQuest, 10);
    hero.completeQuest(kElixirQuest);
}

bool PotionItem::name(std::string& out) const {
    out = itemdb::baseName(baseId);
    return true;
}

bool PotionItem::categoryText(std::string& out) const {
    out = itemTextOrEmpty(28);
    return true;
}

// Starts by clearing the list, so lines already in it are lost. Quest elixirs get their own lines
// and return early.
bool PotionItem::describe(ItemInfoLines& lines) const {
    lines.clear();
    std::string potionName;
    name(potionName);
    const bool questElixir = baseId == kGoldenElixir || baseId == kSpectralElixir;
    lines.push_back({potionName, -21, questElixir ? 4 : 0});
    if (questElixir) {
        lines.push_back({itemTextOrEmpty(97), -18, 4});
        if (baseId == kSpectralElixir) {
            lines.push_back({itemTextOrEmpty(103), -17, 0});
            lines.push_back({itemTextOrEmpty(104), -16, 0});
            lines.push_back({itemTextOrEmpty(48), -15, 2});
        }
        return true;
    }
    const bool described = baseId >= kHealing && baseId <= kDexterityElixir;
    // Description texts follow the base ids, from 49 for healing to 58 for dexterity, so those ids
    // must stay in step with the texts. Any other base repeats its name.
    lines.push_back({described ? itemTextOrEmpty(49 + baseId) : potionName, -17, 0});
    lines.push_back({itemTextOrEmpty(43), -15, 0});
    if (isElixir(baseId)) lines.push_back({itemTextOrEmpty(47), -16, 0});
    return true;
}

// The delta is ignored. Other bases stay as they are, and since the first test yields
// kRejuvenation, which the second does not match, a partial potion never becomes a full one.
void PotionItem::changeMaxDurability(std::int32_t mode, std::int32_t delta) {
    if (mode != 0) return;
    if (baseId == kHealing || baseId == kMana) baseId = kRejuvenation;
    if (baseId == kFullHealing || baseId == kFullMana) baseId = kFullRejuvenation;
}
