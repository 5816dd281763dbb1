// The Huffman trees of Smacker files: 8-bit trees, and 16-bit trees whose leaves are built from
// two 8-bit trees and may stand for one of the three most recent values.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/smacker/SmackerBits.h"

namespace smacker {

// A tree's look-up table and nodes as plain pointers: a loop that writes bytes decodes through
// a copy of these, which its writes cannot be taken to change, so they stay in registers.
// A table entry of a leaf is the leaf with its code's length at kLengthShift; any other entry
// is the branch at the table's depth where a longer code goes on, bit by bit.
struct Codes {
    static constexpr std::uint32_t kLeaf = 0x80000000u;
    static constexpr std::uint32_t kSlot = 0x40000000u;  // big trees: value is a slot number
    static constexpr int kLengthShift = 24;
    static constexpr std::uint32_t kLengthMask = 0x3F;

    const std::uint32_t* table;
    const std::uint32_t* nodes;
    int tableBits;

    // The leaf reached by the bits (its value in the low 16 bits, with kLeaf and kSlot); a tree
    // of one leaf reads none.
    std::uint32_t leaf(BitReader& bits) const {
        bits.need(tableBits);
        std::uint32_t entry = table[bits.peek(tableBits)];
        if (entry & kLeaf) {
            bits.skip(static_cast<int>(entry >> kLengthShift & kLengthMask));
            return entry;
        }
        bits.skip(tableBits);
        while (!(nodes[entry] & kLeaf)) entry = bits.bit() ? nodes[entry] : entry + 1;
        return nodes[entry];
    }
};

// Nodes in depth-first order: a branch holds the index of its second child (the first follows
// it directly), a leaf its value with kLeaf set; and the table that decodes every code up to
// its length in one look.
class CodeTree {
  public:
    static constexpr std::uint32_t kLeaf = Codes::kLeaf;
    static constexpr std::uint32_t kSlot = Codes::kSlot;

    // Valid until the tree is read again.
    Codes codes() const { return {table_.data(), nodes_.data(), tableBits_}; }

  protected:
    // Builds the look-up table once the nodes are read; deepest is the longest code's length.
    void buildTable(int deepest, int mostBits);
    // Back to one leaf of value 0, as for an absent tree.
    void makeAbsent();

    std::vector<std::uint32_t> nodes_{kLeaf};  // absent: one leaf of value 0

  private:
    void fill(std::uint32_t at, int depth, std::uint32_t code);

    std::vector<std::uint32_t> table_{kLeaf};
    int tableBits_ = 0;
};

class SmallTree : public CodeTree {
  public:
    // Presence bit, nodes, terminating bit; false for a damaged tree.
    bool read(BitReader& bits);
    std::uint8_t get(BitReader& bits) const {
        return static_cast<std::uint8_t>(codes().leaf(bits));
    }

  private:
    bool node(BitReader& bits, int depth);
    std::size_t leaves_ = 0;
    int deepest_ = 0;
};

class BigTree : public CodeTree {
  public:
    // Presence bit, the low and high byte trees, the three escape values, nodes, terminating
    // bit. maxNodes bounds the nodes (the header's size field); false for a damaged tree.
    bool read(BitReader& bits, std::uint32_t maxNodes);

  private:
    bool node(BitReader& bits, const SmallTree& low, const SmallTree& high,
              const std::array<std::uint16_t, 3>& escapes, std::uint32_t maxNodes, int depth);
    int deepest_ = 0;
};

// A 16-bit tree's codes with the three most recent values its slots stand for, all 0 at the
// start of each frame's picture.
class RecentCodes {
  public:
    explicit RecentCodes(const BigTree& tree) : codes_(tree.codes()) {}
    std::uint16_t get(BitReader& bits) {
        const std::uint32_t found = codes_.leaf(bits);
        const std::uint16_t value = static_cast<std::uint16_t>(
            (found & Codes::kSlot) ? recent_[found & 3u] : found & 0xFFFFu);
        if (value != recent_[0]) {
            recent_[2] = recent_[1];
            recent_[1] = recent_[0];
            recent_[0] = value;
        }
        return value;
    }

  private:
    Codes codes_;
    std::array<std::uint16_t, 3> recent_{};
};

}  // namespace smacker
