// The trophy a slain hero leaves behind: an item carrying the hero's name and level, named from
// it, that a right click turns from an ear into an eye.
#pragma once
#include <cstdint>
#include <string>

#include "items/ItemBase.h"

class EarItem : public ITM_BASE {
  public:
    static constexpr std::uint8_t kClassCode = 3;
    // The saved text keeps at most this many characters.
    static constexpr std::size_t kSavedTextLength = 31;
    static constexpr std::int32_t kEarBase = 18, kWarriorEarBase = 19, kRogueEarBase = 20,
                                  kEyeBase = 22;

    EarItem(std::int32_t placement, int heroClass, const std::string& text);
    explicit EarItem(ByteBuffer& buffer);

    // The ear's text for a slain hero: its name and base character level.
    static std::string slainHeroText(const std::string& heroName, int level);

    const std::string& text() const { return text_; }

    std::uint8_t classCode() const override { return kClassCode; }
    void save(ByteBuffer& buffer) const override;
    // An ear becomes an eye, once; it is never used up.
    bool use(ItemUser& hero) override;
    bool name(std::string& out) const override;
    bool describe(ItemInfoLines& lines) const override;

  private:
    std::string text_;
};
