// The items a quest revolves around (class code 7): taking one into a container moves its quest
// on, a few are used by a right click (the end of the game, the star map, the treasure map, the
// symbol that raises every attribute), and each is left out of the save once its quest no
// longer needs it. Its quest steps act only in the difficulty it was made in.
#pragma once
#include <cstdint>

#include "items/ItemBase.h"

class ItemQuests;

class QuestItem : public ITM_BASE {
  public:
    static constexpr std::uint8_t kClassCode = 7;
    // Bases the quest steps and uses name.
    static constexpr std::int32_t kGoldenElixir = 12, kSoulstone = 13, kDemonsBrain = 23,
                                  kBloodstone = 24, kStaffOfLazarus = 28, kMagicRock = 29,
                                  kBlackMushroom = 30, kMapOfTheStars = 31, kTavernSign = 32,
                                  kAnvilOfFury = 33, kFungalTome = 37, kKeystone = 141,
                                  kShadowfang = 142, kHellforgeHammer = 143, kTreasureMap = 144,
                                  kAbandonedGodSymbol = 145;
    // The quest whose final state counts the difficulty as completed: the end of the game.
    static constexpr std::int32_t kFinalQuest = 29;

    // Identified; made in the difficulty of the game in play.
    QuestItem(std::int32_t baseId, std::int32_t placement);
    explicit QuestItem(ByteBuffer& buffer);

    // The quest whose step the item is, whose done state leaves the item out of a save where the
    // table says so; -1 for an item of no quest.
    static std::int32_t questOf(std::int32_t baseId);
    // Whether a save keeps the item while the quest log is as it is; true without one.
    static bool keptInSave(std::int32_t baseId, const ItemQuests* quests);

    // The acquisition step: each time the item enters a container and each time it is loaded.
    void onAcquired(bool speak);

    std::uint8_t classCode() const override { return kClassCode; }
    void save(ByteBuffer& buffer) const override;
    void saveRecord(ByteBuffer& buffer) const override;
    void onLoaded() override { onAcquired(false); }
    std::int32_t drawLayer() const override;
    std::int32_t labelKind() const override { return 3; }
    void startDrop() override;
    void setCarried() override;
    bool use(ItemUser& hero) override;
    bool equip(ItemUser& hero) override;
    bool unequip(ItemUser& hero) override;
    bool name(std::string& out) const override;
    bool describe(ItemInfoLines& lines) const override;
    // The difficulty for a negative index.
    std::int32_t affixId(std::int32_t index) const override { return index < 0 ? difficulty : -1; }

    std::int32_t difficulty = 0;

  private:
    void writeRecord(ByteBuffer& buffer) const;
    bool raiseEveryAttribute(ItemUser& hero) const;
};
