// Huffman trees of the Smacker format: 8-bit trees and 16-bit trees with recent-value slots.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "encoders/SmackerBitWriter.h"

namespace encoders {

// The shape of a code tree over 16-bit leaf values; the first child of a branch is bit 0.
struct SmackerTreeShape {
    struct Node {
        int first = -1, second = -1;  // children; -1 for a leaf
        std::uint16_t value = 0;
    };
    std::vector<Node> nodes;
    int root = 0;

    // Huffman codes from the counts (at least one value), or a balanced tree when they would
    // grow deeper than maxDepth, which decoders limit.
    static SmackerTreeShape build(const std::map<std::uint16_t, std::uint64_t>& counts,
                                  int maxDepth);
    // Every leaf's code.
    std::map<std::uint16_t, std::vector<bool>> codes() const;
    // Branch bits depth first, calling leaf for each leaf after its 0 bit.
    template <typename Leaf>
    void write(SmackerBitWriter& out, Leaf leaf, int at = -1) const {
        const Node& n = nodes[at < 0 ? root : at];
        if (n.first < 0) {
            out.bit(false);
            leaf(n.value);
            return;
        }
        out.bit(true);
        write(out, leaf, n.first);
        write(out, leaf, n.second);
    }
};

class SmackerSmallTree {
  public:
    // counts: how often each byte value is coded; an empty map makes one leaf of value 0.
    explicit SmackerSmallTree(const std::map<std::uint8_t, std::uint64_t>& counts);
    // Presence bit, the nodes depth first, terminating bit.
    void write(SmackerBitWriter& out) const;
    const std::vector<bool>& code(std::uint8_t value) const { return codes_.at(value); }

  private:
    SmackerTreeShape shape_;
    std::map<std::uint16_t, std::vector<bool>> codes_;
};

class SmackerBigTree {
  public:
    // literals: how often each value is coded as itself; slots[k]: how often "k-th most
    // recent value" is coded. With neither, the tree is one leaf of value 0.
    SmackerBigTree(const std::map<std::uint16_t, std::uint64_t>& literals,
                   const std::array<std::uint64_t, 3>& slots);
    void write(SmackerBitWriter& out) const;
    const std::vector<bool>& literalCode(std::uint16_t value) const { return codes_.at(value); }
    const std::vector<bool>& slotCode(int k) const { return codes_.at(escapes_[k]); }
    // The header's allocation size: 4 x (nodes + 3).
    std::uint32_t sizeField() const;

  private:
    SmackerTreeShape shape_;  // slot leaves hold their escape value
    std::array<std::uint16_t, 3> escapes_{};
    std::unordered_map<std::uint16_t, std::vector<bool>> codes_;
};

}  // namespace encoders
