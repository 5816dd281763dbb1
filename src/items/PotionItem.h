// Every drinkable item: the healing, mana and rejuvenation potions, the four elixirs that raise an
// attribute for a while, and the golden and spectral elixirs of the quests. Its base id is its
// kind.
#pragma once
#include <cstdint>

#include "items/ItemBase.h"

class PotionItem : public ITM_BASE {
  public:
    static constexpr std::uint8_t kClassCode = 5;
    // Bases by what drinking them does.
    static constexpr std::int32_t kHealing = 0, kMana = 1, kRejuvenation = 2, kVitalityElixir = 3,
                                  kFullHealing = 4, kFullMana = 5, kFullRejuvenation = 6,
                                  kStrengthElixir = 7, kMagicElixir = 8, kDexterityElixir = 9,
                                  kGoldenElixir = 12, kSpectralElixir = 14;
    // The quest the two quest elixirs belong to.
    static constexpr int kElixirQuest = 16;
    static constexpr std::int32_t kElixirDurationMs = 600000;

    PotionItem(std::int32_t baseId, std::int32_t placement);
    explicit PotionItem(ByteBuffer& buffer) : ITM_BASE(buffer) {}

    std::uint8_t classCode() const override { return kClassCode; }
    // The spectral elixir is good for the current game only and writes no record.
    void save(ByteBuffer& buffer) const override;
    bool use(ItemUser& hero) override;
    bool name(std::string& out) const override;
    bool categoryText(std::string& out) const override;
    bool describe(ItemInfoLines& lines) const override;
    // Mode 0 turns healing and mana potions into rejuvenation potions of their strength.
    void changeMaxDurability(std::int32_t mode, std::int32_t delta) override;

  private:
    void drinkElixir(ItemUser& hero) const;
    void drinkSpectralElixir(ItemUser& hero) const;
};
