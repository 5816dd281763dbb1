// Huffman shapes with ties broken by creation order, so the same input always gives the same file.
#include "encoders/SmackerTree.h"

#include <functional>
#include <queue>
#include <set>
#include <tuple>

namespace encoders {
namespace {

// Depth limits well inside what decoders accept (ffmpeg: 8-bit trees 27, 16-bit trees 500).
constexpr int kSmallDepth = 24;
// Both limits leave room for the balanced fallback, which needs at most 8 levels for byte values
// and 16 for 16-bit ones.
constexpr int kBigDepth = 32;

// Counts the branches on the longest path; a lone leaf has depth 0.
int depthOf(const SmackerTreeShape& s, int at) {
    const auto& n = s.nodes[at];
    if (n.first < 0) return 0;
    return 1 + std::max(depthOf(s, n.first), depthOf(s, n.second));
}

// Builds a subtree over values[lo, hi), which must not be empty, by halving the range, and returns
// its node index. Five values split into 2 and 3 and give a depth of 3.
int balanced(SmackerTreeShape& s, const std::vector<std::uint16_t>& values, std::size_t lo,
             std::size_t hi) {
    int index = static_cast<int>(s.nodes.size());
    s.nodes.emplace_back();
    if (hi - lo == 1) {
        s.nodes[index].value = values[lo];
        return index;
    }
    std::size_t mid = lo + (hi - lo) / 2;
    int first = balanced(s, values, lo, mid);
    int second = balanced(s, values, mid, hi);
    // The children are stored only now, by index: the recursive calls append to nodes, which may
    // move it, so a reference taken earlier would dangle.
    s.nodes[index].first = first;
    s.nodes[index].second = second;
    return index;
}

// One path is shared by the whole walk: each branch adds a bit, flips it for the second child and
// removes it again, so the caller gets its path back unchanged.
void collect(const SmackerTreeShape& s, int at, std::vector<bool>& path,
             std::map<std::uint16_t, std::vector<bool>>& out) {
    const auto& n = s.nodes[at];
    if (n.first < 0) {
        out[n.value] = path;
        return;
    }
    path.push_back(false);
    collect(s, n.first, path, out);
    path.back() = true;
    collect(s, n.second, path, out);
    path.pop_back();
}

}  // namespace

// Joins the two lowest counts until one node is left; equal counts go by lower node index. Counts
// 5:1, 7:1, 9:3 first join 5 and 7 into a branch of count 2, which then joins 9, so the codes are
// 00, 01 and 1.
SmackerTreeShape SmackerTreeShape::build(const std::map<std::uint16_t, std::uint64_t>& counts,
                                         int maxDepth) {
    SmackerTreeShape s;
    using Item = std::tuple<std::uint64_t, int>;  // count, node index
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    for (const auto& [value, count] : counts) {
        s.nodes.push_back({-1, -1, value});
        queue.emplace(count, static_cast<int>(s.nodes.size()) - 1);
    }
    while (queue.size() > 1) {
        auto [countA, a] = queue.top();
        queue.pop();
        auto [countB, b] = queue.top();
        queue.pop();
        s.nodes.push_back({a, b, 0});
        queue.emplace(countA + countB, static_cast<int>(s.nodes.size()) - 1);
    }
    // The last node is the root, which for a single value is its leaf. An empty map would leave
    // nothing to take here.
    s.root = std::get<1>(queue.top());
    // Very uneven counts can make a long chain; the balanced tree then gives up some compression
    // to keep the depth low.
    if (depthOf(s, s.root) <= maxDepth) return s;

    std::vector<std::uint16_t> values;
    for (const auto& entry : counts) values.push_back(entry.first);
    SmackerTreeShape flat;
    flat.root = balanced(flat, values, 0, values.size());
    return flat;
}

// A tree of one leaf gives that value an empty code, so coding it takes no bits.
std::map<std::uint16_t, std::vector<bool>> SmackerTreeShape::codes() const {
    std::map<std::uint16_t, std::vector<bool>> out;
    std::vector<bool> path;
    collect(*this, root, path, out);
    return out;
}

SmackerSmallTree::SmackerSmallTree(const std::map<std::uint8_t, std::uint64_t>& counts) {
    std::map<std::uint16_t, std::uint64_t> wide(counts.begin(), counts.end());
    // build needs at least one value.
    if (wide.empty()) wide[0] = 1;
    shape_ = SmackerTreeShape::build(wide, kSmallDepth);
    codes_ = shape_.codes();
}

void SmackerSmallTree::write(SmackerBitWriter& out) const {
    out.bit(true);
    shape_.write(out, [&](std::uint16_t v) { out.number(v, 8); });
    out.bit(false);
}

SmackerBigTree::SmackerBigTree(const std::map<std::uint16_t, std::uint64_t>& literals,
                               const std::array<std::uint64_t, 3>& slots) {
    // Escapes must differ from every literal, or a literal would read as a slot.
    std::uint32_t candidate = 0xFFFF;
    // All three escapes are chosen, used or not, searching down from 0xFFFF. If 0xFFFF is a
    // literal, they become 0xFFFE, 0xFFFD and 0xFFFC.
    for (auto& e : escapes_) {
        while (literals.count(static_cast<std::uint16_t>(candidate))) --candidate;
        e = static_cast<std::uint16_t>(candidate--);
    }
    // Only slots with a count get a leaf, so slotCode throws for a slot that was given none.
    std::map<std::uint16_t, std::uint64_t> all = literals;
    for (int k = 0; k < 3; ++k)
        if (slots[k]) all[escapes_[k]] = slots[k];
    if (all.empty()) all[0] = 1;
    shape_ = SmackerTreeShape::build(all, kBigDepth);
    for (auto& [value, code] : shape_.codes()) codes_.emplace(value, std::move(code));
}

// Writes the low-byte and high-byte trees, the three escapes, then the nodes. A leaf of 0x1234 is
// written as the low tree's code for 0x34 followed by the high tree's code for 0x12.
void SmackerBigTree::write(SmackerBitWriter& out) const {
    // The leaf values themselves are coded with two 8-bit trees, each leaf once.
    std::map<std::uint8_t, std::uint64_t> lows, highs;
    for (const auto& n : shape_.nodes)
        if (n.first < 0) {
            ++lows[n.value & 0xFF];
            ++highs[n.value >> 8];
        }
    SmackerSmallTree low(lows), high(highs);
    out.bit(true);
    low.write(out);
    high.write(out);
    for (std::uint16_t e : escapes_) out.number(e, 16);
    shape_.write(out, [&](std::uint16_t v) {
        out.code(low.code(v & 0xFF));
        out.code(high.code(v >> 8));
    });
    out.bit(false);
}

// Branches count as well as leaves: three leaves make five nodes, so the field is 32.
std::uint32_t SmackerBigTree::sizeField() const {
    return 4 * (static_cast<std::uint32_t>(shape_.nodes.size()) + 3);
}

}  // namespace encoders
