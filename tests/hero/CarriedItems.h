// Items for the carrying tests: blocks of any footprint, material stacks and scrolls, and a grid
// owner that records the scroll counts.
#pragma once
#include <map>
#include <memory>

#include "common/ByteBuffer.h"
#include "hero/ItemGridOwner.h"
#include "items/ItemBase.h"

namespace carrytest {

class Block : public ITM_BASE {
  public:
    Block(int rows, int columns, std::int32_t base = 97) : ITM_BASE(base, kPlacedCarried) {
        rows_ = rows;
        columns_ = columns;
    }
    std::uint8_t classCode() const override { return 8; }
    void save(ByteBuffer& buffer) const override {
        buffer.writeByte(8);
        buffer.writeByte(static_cast<std::uint8_t>(rows_ * 10 + columns_));
    }
    int footprintRows() const override { return rows_; }
    int footprintColumns() const override { return columns_; }

  private:
    int rows_, columns_;
};

// A crafting material: kind 14, stacking on its code up to a limit.
class Material : public Block {
  public:
    static constexpr std::int32_t kGemBase = 238;
    Material(std::int32_t code, std::int32_t amount, std::int32_t limit = 100)
        : Block(1, 1, kGemBase), code_(code), limit_(limit) {
        spellOrAmount = amount;
        flags |= kStackable;
    }
    bool belongsToStack(std::int32_t kind, std::int32_t code) const override {
        return kind == equipLocation() && code == code_;
    }
    std::int32_t stackCode() const override { return code_; }
    std::int32_t stackLimit() const override { return limit_; }

  private:
    std::int32_t code_, limit_;
};

// A scroll (base 15) of a spell.
inline std::unique_ptr<ITM_BASE> scroll(std::int32_t spell) {
    auto item = std::make_unique<Block>(1, 1, 15);
    item->spellOrAmount = spell;
    return item;
}

class ScrollCounter : public ItemGridOwner {
  public:
    const ItemUser* wearer() const override { return hero; }
    void scrollCountChanged(int spellId, int delta) override { counts[spellId] += delta; }
    const ItemUser* hero = nullptr;
    std::map<int, int> counts;
};

}  // namespace carrytest
