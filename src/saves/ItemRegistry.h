// The identity stamps of the game's items, kept with the hero in the character file.
#pragma once
#include <cstdint>
#include <vector>

#include "items/ItemIdentityStamp.h"

class ByteBuffer;

class ItemRegistry {
  public:
    static constexpr std::int32_t kCapacity = 500;

    // Created on first use.
    static ItemRegistry& instance();

    void clear() { stamps_.clear(); }
    // False when the registry is full.
    bool add(const ItemIdentityStamp& stamp);
    const std::vector<ItemIdentityStamp>& stamps() const { return stamps_; }

    // Section 13: the count, then 500 entries of 19 bytes.
    void save(ByteBuffer& buffer) const;
    // A count outside 0..500 reads as what fits in it.
    void load(ByteBuffer& buffer);

  private:
    std::vector<ItemIdentityStamp> stamps_;
};
