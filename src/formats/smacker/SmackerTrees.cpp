// Depth limits keep a damaged tree from exhausting the stack; no encoder goes near them. The
// look-up tables stay small enough to build for every sound chunk's trees.
#include "formats/smacker/SmackerTrees.h"

#include <algorithm>

namespace smacker {
namespace {

constexpr int kSmallDepth = 32;
constexpr int kBigDepth = 500;
constexpr std::size_t kSmallLeaves = 256;
// Bits looked up at once: most of an 8-bit tree's codes fit in 9, of a 16-bit tree's in 12;
// a larger table costs more to build for each sound chunk than it saves.
constexpr int kSmallTableBits = 9;
constexpr int kBigTableBits = 12;

}  // namespace

void CodeTree::makeAbsent() {
    nodes_.assign(1, kLeaf);
    table_.assign(1, kLeaf);
    tableBits_ = 0;
}

void CodeTree::buildTable(int deepest, int mostBits) {
    tableBits_ = std::min(deepest, mostBits);
    table_.resize(std::size_t{1} << tableBits_);
    fill(0, 0, 0);
}

// Every index whose low depth bits are the code gets the leaf; a branch at the table's depth
// is where a longer code goes on.
void CodeTree::fill(std::uint32_t at, int depth, std::uint32_t code) {
    const std::uint32_t node = nodes_[at];
    if (node & kLeaf) {
        const std::uint32_t entry = node | static_cast<std::uint32_t>(depth) << Codes::kLengthShift;
        for (std::size_t i = code; i < table_.size(); i += std::size_t{1} << depth)
            table_[i] = entry;
        return;
    }
    if (depth == tableBits_) {
        table_[code] = at;
        return;
    }
    fill(at + 1, depth + 1, code);
    fill(node, depth + 1, code | 1u << depth);
}

bool SmallTree::read(BitReader& bits) {
    makeAbsent();
    if (!bits.bit()) return !bits.overrun();  // absent: every value is 0
    nodes_.clear();
    leaves_ = 0;
    deepest_ = 0;
    if (!node(bits, 0)) return false;
    if (bits.bit() != 0 || bits.overrun()) return false;
    buildTable(deepest_, kSmallTableBits);
    return true;
}

bool SmallTree::node(BitReader& bits, int depth) {
    if (depth > kSmallDepth || bits.overrun()) return false;
    if (!bits.bit()) {
        nodes_.push_back(kLeaf | bits.number(8));
        deepest_ = std::max(deepest_, depth);
        return ++leaves_ <= kSmallLeaves;
    }
    const std::size_t branch = nodes_.size();
    nodes_.push_back(0);
    if (!node(bits, depth + 1)) return false;
    nodes_[branch] = static_cast<std::uint32_t>(nodes_.size());
    return node(bits, depth + 1);
}

bool BigTree::read(BitReader& bits, std::uint32_t maxNodes) {
    makeAbsent();
    if (!bits.bit()) return !bits.overrun();  // absent: every value is 0
    SmallTree low, high;
    if (!low.read(bits) || !high.read(bits)) return false;
    std::array<std::uint16_t, 3> escapes;
    for (auto& e : escapes) e = static_cast<std::uint16_t>(bits.number(16));
    nodes_.clear();
    deepest_ = 0;
    if (!node(bits, low, high, escapes, maxNodes, 0)) return false;
    if (bits.bit() != 0 || bits.overrun()) return false;
    buildTable(deepest_, kBigTableBits);
    return true;
}

bool BigTree::node(BitReader& bits, const SmallTree& low, const SmallTree& high,
                   const std::array<std::uint16_t, 3>& escapes, std::uint32_t maxNodes, int depth) {
    if (depth > kBigDepth || bits.overrun() || nodes_.size() >= maxNodes) return false;
    if (!bits.bit()) {
        const std::uint32_t lowByte = low.get(bits);  // the low byte's code comes first
        const std::uint32_t value = lowByte | (high.get(bits) << 8);
        std::uint32_t leaf = kLeaf | value;
        for (std::uint32_t k = 0; k < 3; ++k) {
            if (value == escapes[k]) {
                leaf = kLeaf | kSlot | k;
                break;
            }
        }
        nodes_.push_back(leaf);
        deepest_ = std::max(deepest_, depth);
        return true;
    }
    const std::size_t branch = nodes_.size();
    nodes_.push_back(0);
    if (!node(bits, low, high, escapes, maxNodes, depth + 1)) return false;
    nodes_[branch] = static_cast<std::uint32_t>(nodes_.size());
    return node(bits, low, high, escapes, maxNodes, depth + 1);
}

}  // namespace smacker
