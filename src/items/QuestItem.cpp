// Quest items: their acquisition steps, right clicks, popups and when a save leaves them out.
#include "items/QuestItem.h"

#include "common/ByteBuffer.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"
#include "items/ItemQuests.h"
#include "items/ItemServices.h"
#include "items/ItemUser.h"

namespace {

// Moves quests along as their items are taken, loaded and used. setCarried and onLoaded both lead
// to onAcquired, which picks a case by base and writes the quest's stage, extra value or state
// through the hero's quest log. A right click goes to use, and save asks keptInSave whether the
// item is still wanted. The difficulty stored in the item decides whether its acquisition step
// acts at all, so it is part of the record.
constexpr std::int32_t kDoneBit = 16, kAvailableBit = 2, kStartedBit = 4;

// Hero speech numbers of the quest steps.
constexpr int kStepOver = 31, kSignOver = 33, kNotHere = 13, kHammerFound = 20;

constexpr std::int32_t kItemMushroomQuest = 16, kBloodstoneQuest = 8, kLazarusQuest = 27,
                       kRockQuest = 9, kCountdownQuest = 28, kItemSignQuest = 6,
                       kItemAnvilQuest = 18, kKeystoneQuest = 26, kShadowfangQuest = 22,
                       kTreasureQuest = 19, kItemElixirQuest = 25;

// The misc sound of the symbol's attribute points.
constexpr int kSymbolSound = 38;
constexpr int kStarMapSpeech = 79;

std::int32_t questItemDifficulty() {
    return ItemServices::installed().gameDifficulty();
}

bool questDone(const ItemQuests& q, std::int32_t quest) {
    return (q.questStateOf(quest) & kDoneBit) != 0;
}

}  // namespace

QuestItem::QuestItem(std::int32_t base, std::int32_t placement)
    : ITM_BASE(base, placement), difficulty(questItemDifficulty()) {
    flags |= kIdentified;
}

QuestItem::QuestItem(ByteBuffer& buffer) : ITM_BASE(buffer) {
    // Read after the base part because writeRecord writes it there; changing one order without the
    // other would shift whatever is read next.
    difficulty = buffer.readInt32();
}

// Several bases may share a quest: the brain, the mushroom and the tome all answer with the
// mushroom quest. The hammer and the god symbol have none and give -1.
std::int32_t QuestItem::questOf(std::int32_t base) {
    switch (base) {
        case kGoldenElixir:
            return kItemElixirQuest;
        case kSoulstone:
            return kFinalQuest;
        case kDemonsBrain:
        case kBlackMushroom:
        case kFungalTome:
            return kItemMushroomQuest;
        case kBloodstone:
            return kBloodstoneQuest;
        case kStaffOfLazarus:
            return kLazarusQuest;
        case kMagicRock:
            return kRockQuest;
        case kMapOfTheStars:
            return kCountdownQuest;
        case kTavernSign:
            return kItemSignQuest;
        case kAnvilOfFury:
            return kItemAnvilQuest;
        case kKeystone:
            return kKeystoneQuest;
        case kShadowfang:
            return kShadowfangQuest;
        case kTreasureMap:
            return kTreasureQuest;
        default:
            return -1;
    }
}

bool QuestItem::keptInSave(std::int32_t base, const ItemQuests* quests) {
    switch (base) {
        case kSoulstone:
        case kBloodstone:
        case kKeystone:
        case kHellforgeHammer:
        case kAbandonedGodSymbol:
            // These are left out whatever the quest log says, even when there is no log.
            return false;
        case kGoldenElixir:
        case kDemonsBrain:
        case kStaffOfLazarus:
        case kMagicRock:
        case kBlackMushroom:
        case kTavernSign:
        case kAnvilOfFury:
        case kFungalTome:
        case kShadowfang:
        case kTreasureMap:
            // A base listed in this group needs its own case in questOf, otherwise -1 would be
            // looked up as a quest. Without a log the item is kept, as nothing shows that its
            // quest is done.
            return !quests || !questDone(*quests, questOf(base));
        default:
            // The star map ends up here although questOf gives it a quest, so finishing that quest
            // does not remove it from a save.
            return true;
    }
}

void QuestItem::writeRecord(ByteBuffer& buffer) const {
    buffer.writeByte(kClassCode);
    saveBasePart(buffer);
    buffer.writeInt32(difficulty);
}

// Writes the item unconditionally, while save first asks the quest log.
void QuestItem::saveRecord(ByteBuffer& buffer) const {
    writeRecord(buffer);
}

void QuestItem::save(ByteBuffer& buffer) const {
    ItemUser* hero = ItemUser::active();
    // Returns before the class code is written, so an item left out adds no bytes at all to the
    // buffer.
    if (!keptInSave(baseId, hero ? hero->quests() : nullptr)) return;
    writeRecord(buffer);
}

std::int32_t QuestItem::drawLayer() const {
    return baseId == kMagicRock ? 2 : ITM_BASE::drawLayer();
}

void QuestItem::startDrop() {
    // The base class starts an ordinary drop first; the lines below then undo the flight for the
    // rock, so they have to come after it.
    ITM_BASE::startDrop();
    if (baseId != kMagicRock) return;
    // The rock stands on its pedestal: no fall.
    flags = (flags & ~kFlying) | kOnGround;
    frameTimer = 0;
    onLanded();
    // Set after onLanded so that frame 0 stands whatever the landing did to it.
    groundFrame = 0;
}

void QuestItem::setCarried() {
    // Entering a container runs the quest step with speech allowed, before the base class marks
    // the item as carried; loading runs the same step with false.
    onAcquired(true);
    ITM_BASE::setCarried();
}

void QuestItem::onAcquired(bool speak) {
    ItemUser* hero = ItemUser::active();
    // An item made in another difficulty changes no quest and says nothing, so carrying it across
    // cannot advance the current game's log.
    if (!hero || difficulty != questItemDifficulty()) return;
    ItemQuests* quests = hero->quests();
    if (!quests) return;
    ItemQuests& q = *quests;
    // The cases that store this id as the quest's extra value overwrite that of an earlier item,
    // so the value follows the one acquired last.
    const std::int32_t id = entityId;
    switch (baseId) {
        case kGoldenElixir:
            // A finished quest gets a remark only: neither the stored id nor the step is touched.
            if (questDone(q, kItemElixirQuest)) {
                hero->speak(kStepOver);
                return;
            }
            q.setQuestExtraOf(kItemElixirQuest, id);
            q.advanceQuestStep(kItemElixirQuest);
            hero->speak(88);
            return;
        case kDemonsBrain:
            // The mushroom quest moves one way: the tome sets stage 1, the mushroom 3 and the
            // brain 7, and each refuses once the stage is beyond its own. Taking the brain again
            // at stage 7 stores its id and writes 7 again, while a mushroom taken then changes
            // nothing.
            if (q.questStageOf(kItemMushroomQuest) > 7) {
                hero->speak(kStepOver);
                return;
            }
            hero->speak(46);
            q.setQuestExtraOf(kItemMushroomQuest, id);
            q.setQuestStageOf(kItemMushroomQuest, 7);
            return;
        case kBloodstone:
            q.setQuestExtraOf(kBloodstoneQuest, id);
            return;
        case kStaffOfLazarus:
            if (questDone(q, kLazarusQuest)) {
                hero->speak(kStepOver);
                return;
            }
            q.setQuestExtraOf(kLazarusQuest, id);
            // Only an available quest is started and put at stage 1. With the quest already
            // running, the id stored above is the only change, so taking the staff again does not
            // reset the stage.
            if (q.questStateOf(kLazarusQuest) & kAvailableBit) {
                q.startQuest(kLazarusQuest);
                q.setQuestStageOf(kLazarusQuest, 1);
                // Stored a second time after startQuest and the stage change, so the id holds
                // whatever those calls write.
                q.setQuestExtraOf(kLazarusQuest, id);
                q.setQuestLine(kLazarusQuest, 0, -1);
            }
            return;
        case kMagicRock:
        case kTavernSign: {
            // The rock and the sign share one path; they differ in the quest and in the remark
            // made once it is done.
            const std::int32_t quest = baseId == kMagicRock ? kRockQuest : kItemSignQuest;
            if (questDone(q, quest)) {
                hero->speak(baseId == kMagicRock ? kStepOver : kSignOver);
                return;
            }
            // The place is stored only while the started bit is clear, and before the step
            // advances. Once the bit is set, taking the item again leaves the stored place as it
            // is.
            if (!(q.questStateOf(quest) & kStartedBit)) q.storeTablePlace(quest);
            q.setQuestExtraOf(quest, id);
            q.advanceQuestStep(quest);
            return;
        }
        case kBlackMushroom:
            if (q.questStageOf(kItemMushroomQuest) > 3) {
                hero->speak(kStepOver);
                return;
            }
            hero->speak(95);
            q.setQuestExtraOf(kItemMushroomQuest, id);
            q.setQuestStageOf(kItemMushroomQuest, 3);
            return;
        case kMapOfTheStars:
            if (!questDone(q, kCountdownQuest)) {
                // The quest is started from the available state alone, so taking or loading the
                // map later does not put its stage back to 0.
                if (q.questStateOf(kCountdownQuest) & kAvailableBit) {
                    q.startQuest(kCountdownQuest);
                    q.setQuestStageOf(kCountdownQuest, 0);
                    q.setQuestLine(kCountdownQuest, 0, -1);
                }
                // The speak argument is read only here: a loaded map can still start its quest,
                // but without the speech.
                if (speak)
                    ItemServices::installed().playHeroSpeech(kStarMapSpeech, hero->heroClass());
            }
            return;
        case kAnvilOfFury:
            if (questDone(q, kItemAnvilQuest)) {
                hero->speak(kStepOver);
                return;
            }
            q.setQuestExtraOf(kItemAnvilQuest, id);
            q.advanceQuestStep(kItemAnvilQuest);
            return;
        case kFungalTome:
            if (q.questStageOf(kItemMushroomQuest) > 1) {
                hero->speak(kStepOver);
                return;
            }
            hero->speak(78);
            q.setQuestExtraOf(kItemMushroomQuest, id);
            q.startQuest(kItemMushroomQuest);
            q.setQuestStageOf(kItemMushroomQuest, 1);
            return;
        case kKeystone:
            q.setQuestExtraOf(kKeystoneQuest, id);
            return;
        case kShadowfang: {
            if (questDone(q, kShadowfangQuest)) {
                hero->speak(kStepOver);
                return;
            }
            const std::int32_t stage = q.questStageOf(kShadowfangQuest);
            // Only stage 2 moves on, to 3. Stages 3 and 4 just choose a speech and other stages
            // stay silent, but the id is stored at each stage until the quest is done.
            if (stage == 2) {
                q.setQuestStageOf(kShadowfangQuest, 3);
                hero->speak(86);
            } else if (stage == 3) {
                hero->speak(86);
            } else if (stage == 4) {
                hero->speak(93);
            }
            q.setQuestExtraOf(kShadowfangQuest, id);
            return;
        }
        case kHellforgeHammer:
            hero->speak(kHammerFound);
            return;
        case kTreasureMap:
            // Accepted at stage 1 alone. Using the map sets stage 2, so acquiring or loading it
            // after that brings only the remark.
            if (q.questStageOf(kTreasureQuest) != 1) {
                hero->speak(kStepOver);
                return;
            }
            hero->speakOnce(78);
            // The id is kept only for a quest that has started; the speech above does not depend
            // on that.
            if (q.questStateOf(kTreasureQuest) & kStartedBit) q.setQuestExtraOf(kTreasureQuest, id);
            return;
        default:
            return;
    }
}

bool QuestItem::use(ItemUser& hero) {
    ItemQuests* quests = hero.quests();
    switch (baseId) {
        case kSoulstone: {
            ItemSelfHit hit;
            hit.attackType = 2;
            hit.damageKinds = 0x1000;
            hit.amount = 1000000;
            hit.toHit = 16000;
            hit.attackerLevel = 255;
            hero.takeSelfHit(hit);
            // The end of the game completes the difficulty it was played in.
            if (quests) quests->completeQuestStep(kFinalQuest);
            // Comes last, after the hit and the final quest step. A missing quest log skips only
            // the step; the hero is still hit and the game still ends.
            hero.endGame();
            return true;
        }
        case kMapOfTheStars:
            hero.openStarMap();
            return false;
        case kTreasureMap:
            // Outside town the hero only speaks: neither the stage nor the marked place changes.
            if (!hero.inTown()) {
                hero.speak(kNotHere);
                return false;
            }
            // Once the treasure is found the map has nothing left to show: marking the place
            // again would set the finished quest's stage back to the map's.
            if (quests && questDone(*quests, kTreasureQuest)) return false;
            // Without a quest log the stage is skipped, yet the place is still revealed.
            if (quests) quests->setQuestStageOf(kTreasureQuest, 2);
            hero.revealTreasurePlace();
            return true;
        case kAbandonedGodSymbol:
            return raiseEveryAttribute(hero);
        default:
            return false;
    }
}

bool QuestItem::raiseEveryAttribute(ItemUser& hero) const {
    static const int kAttributes[4] = {itemstat::kStrength, itemstat::kMagic, itemstat::kDexterity,
                                       itemstat::kVitality};
    std::int32_t raised = 0;
    // Three passes over four attributes offer 12 single points, the 12 that the free points are
    // counted from; change the passes or the list and that number must follow. With strength at
    // its maximum and room elsewhere, 9 points are placed and 3 become free.
    for (int pass = 0; pass < 3; ++pass) {
        for (int stat : kAttributes) {
            // Checked again on each pass, so an attribute 2 below its maximum takes 2 points and
            // passes up the third.
            if (hero.statValue(stat, true) >= hero.attributeMaximum(stat)) continue;
            hero.addToStat(stat, true, 1, 0);
            ++raised;
        }
    }
    // What an attribute at its maximum could not take becomes free points.
    hero.addToStat(itemstat::kFreePoints, true, 12 - raised, 0);
    ItemServices::installed().playMiscSound(kSymbolSound);
    return true;
}

bool QuestItem::equip(ItemUser& hero) {
    // The flag makes equipping happen once: a second call returns false without reaching the base
    // class. unequip guards the opposite case in the same way.
    if (flags & kEquipped) return false;
    flags |= kEquipped;
    ITM_BASE::equip(hero);
    return true;
}

bool QuestItem::unequip(ItemUser& hero) {
    if (!(flags & kEquipped)) return false;
    ITM_BASE::unequip(hero);
    // Cleared only after the base class has finished, so the flag is set during the base work of
    // both equip and unequip.
    flags &= ~kEquipped;
    return true;
}

bool QuestItem::name(std::string& out) const {
    out = itemdb::baseName(baseId);
    return true;
}

bool QuestItem::describe(ItemInfoLines& lines) const {
    // Whatever the caller had in the list is replaced. The name and text 97 open each popup, and
    // three bases add lines of their own below.
    lines.clear();
    std::string itemName;
    name(itemName);
    lines.push_back({itemName, -21, 4});
    lines.push_back({itemTextOrEmpty(97), -18, 4});
    switch (baseId) {
        case kSoulstone:
            lines.push_back({itemTextOrEmpty(98), -18, 0});
            lines.push_back({itemTextOrEmpty(48), -18, 2});
            break;
        case kTreasureMap:
            lines.push_back({itemTextOrEmpty(99), -18, 0});
            lines.push_back({itemTextOrEmpty(100), -18, 0});
            break;
        case kAbandonedGodSymbol:
            lines.push_back({itemTextOrEmpty(101), -18, 0});
            lines.push_back({itemTextOrEmpty(102), -18, 0});
            lines.push_back({itemTextOrEmpty(48), -18, 2});
            break;
        default:
            break;
    }
    return true;
}
