// Depth limits keep a damaged tree from exhausting the stack; no encoder goes near them.
#include "formats/smacker/SmackerTrees.h"

namespace smacker {
namespace {

constexpr int kSmallDepth = 32;
constexpr int kBigDepth = 500;
constexpr std::size_t kSmallLeaves = 256;

}  // namespace

bool SmallTree::read(BitReader& bits) {
    nodes_.assign(1, kLeaf);
    if (!bits.bit()) return !bits.overrun();  // absent: every value is 0
    nodes_.clear();
    leaves_ = 0;
    if (!node(bits, 0)) return false;
    return bits.bit() == 0 && !bits.overrun();
}

bool SmallTree::node(BitReader& bits, int depth) {
    if (depth > kSmallDepth || bits.overrun()) return false;
    if (!bits.bit()) {
        nodes_.push_back(kLeaf | bits.number(8));
        return ++leaves_ <= kSmallLeaves;
    }
    const std::size_t branch = nodes_.size();
    nodes_.push_back(0);
    if (!node(bits, depth + 1)) return false;
    nodes_[branch] = static_cast<std::uint32_t>(nodes_.size());
    return node(bits, depth + 1);
}

bool BigTree::read(BitReader& bits, std::uint32_t maxNodes) {
    nodes_.assign(1, kLeaf);
    recent_ = {0, 0, 0};
    if (!bits.bit()) return !bits.overrun();  // absent: every value is 0
    SmallTree low, high;
    if (!low.read(bits) || !high.read(bits)) return false;
    std::array<std::uint16_t, 3> escapes;
    for (auto& e : escapes) e = static_cast<std::uint16_t>(bits.number(16));
    nodes_.clear();
    if (!node(bits, low, high, escapes, maxNodes, 0)) return false;
    return bits.bit() == 0 && !bits.overrun();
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
        return true;
    }
    const std::size_t branch = nodes_.size();
    nodes_.push_back(0);
    if (!node(bits, low, high, escapes, maxNodes, depth + 1)) return false;
    nodes_[branch] = static_cast<std::uint32_t>(nodes_.size());
    return node(bits, low, high, escapes, maxNodes, depth + 1);
}

}  // namespace smacker
