// Item silhouettes drawn from the item base table and the ground-item graphics table, coded as
// the drop animations' CEL files; the icon sheets take their item icons from here.
#include "KitItems.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "KitSprites.h"
#include "encoders/CelEncoder.h"
#include "gfx/IconTable.h"
#include "itemdata/ItemBaseTable.h"
#include "world/assets/ItemGraphicsTable.h"

namespace datakit {
namespace {

using encoders::IndexedImage;

// Bodies of the icons and of the ground files come from two ranges that do not meet.
constexpr int kFirstIconBody = 16;
constexpr int kFirstGroundBody = 176;

// The shape of each item kind, by what its ground file shows.
constexpr ItemShape kKindShapes[itemgfx::kIdCount] = {
    ItemShape::Lump,   ItemShape::Armour, ItemShape::Armour, ItemShape::Armour,  // 0-3
    ItemShape::Axe,    ItemShape::Gem,    ItemShape::Book,   ItemShape::Potion,  // 4-7
    ItemShape::Potion, ItemShape::Potion, ItemShape::Potion, ItemShape::Potion,  // 8-11
    ItemShape::Potion, ItemShape::Potion, ItemShape::Potion, ItemShape::Potion,  // 12-15
    ItemShape::Bow,    ItemShape::Lump,   ItemShape::Axe,    ItemShape::Helm,    // 16-19
    ItemShape::Lump,   ItemShape::Lump,   ItemShape::Lump,   ItemShape::Gold,    // 20-23
    ItemShape::Lump,   ItemShape::Helm,   ItemShape::Book,   ItemShape::Mace,    // 24-27
    ItemShape::Potion, ItemShape::Lump,   ItemShape::Ring,   ItemShape::Lump,    // 28-31
    ItemShape::Scroll, ItemShape::Shield, ItemShape::Shield, ItemShape::Staff,   // 32-35
    ItemShape::Sword,  ItemShape::Staff,  ItemShape::Gem,    ItemShape::Gem,     // 36-39
    ItemShape::Gem,    ItemShape::Gem,    ItemShape::Belt,   ItemShape::Belt,    // 40-43
    ItemShape::Amulet, ItemShape::Gem,                                           // 44-45
};

double sq(double v) {
    return v * v;
}

bool inEllipse(double u, double v, double cu, double cv, double ru, double rv) {
    return sq((u - cu) / ru) + sq((v - cv) / rv) <= 1.0;
}

bool inBox(double u, double v, double left, double top, double right, double bottom) {
    return u >= left && u <= right && v >= top && v <= bottom;
}

// Whether the point (u, v) of the unit square lies inside the shape; every shape but the ring
// holds the square's centre.
bool inside(ItemShape shape, double u, double v) {
    switch (shape) {
        case ItemShape::Sword:
            return inBox(u, v, 0.4, 0.02, 0.6, 0.66) || inBox(u, v, 0.16, 0.66, 0.84, 0.76) ||
                   inBox(u, v, 0.44, 0.76, 0.56, 0.9) || inEllipse(u, v, 0.5, 0.92, 0.1, 0.07);
        case ItemShape::Axe:
            return inBox(u, v, 0.42, 0.06, 0.58, 0.98) ||
                   (u >= 0.5 && inEllipse(u, v, 0.5, 0.3, 0.44, 0.26));
        case ItemShape::Mace:
            return inBox(u, v, 0.42, 0.3, 0.58, 0.98) || inEllipse(u, v, 0.5, 0.24, 0.26, 0.22);
        case ItemShape::Bow: {
            const double d = std::sqrt(sq(u - 0.12) + sq((v - 0.5) * 0.9));
            return (u >= 0.12 && d >= 0.28 && d <= 0.42) || inBox(u, v, 0.1, 0.06, 0.16, 0.94);
        }
        case ItemShape::Staff:
            return inBox(u, v, 0.42, 0.1, 0.58, 0.98) || inEllipse(u, v, 0.5, 0.12, 0.2, 0.1);
        case ItemShape::Shield:
            return v <= 0.5 ? inBox(u, v, 0.1, 0.06, 0.9, 0.5)
                            : std::fabs(u - 0.5) <= 0.4 * (1.0 - (v - 0.5) / 0.46);
        case ItemShape::Helm:
            return (v <= 0.74 && inEllipse(u, v, 0.5, 0.6, 0.42, 0.52) &&
                    !inBox(u, v, 0.26, 0.6, 0.74, 0.66)) ||
                   inBox(u, v, 0.04, 0.74, 0.96, 0.86);
        case ItemShape::Armour:
            return (inBox(u, v, 0.22, 0.12, 0.78, 0.96) || inBox(u, v, 0.04, 0.12, 0.96, 0.46)) &&
                   !inEllipse(u, v, 0.5, 0.1, 0.14, 0.1);
        case ItemShape::Ring: {
            const double d = std::sqrt(sq(u - 0.5) + sq(v - 0.62));
            return (d >= 0.2 && d <= 0.34) || inEllipse(u, v, 0.5, 0.22, 0.16, 0.14);
        }
        case ItemShape::Amulet:
            return (v <= 0.6 && std::fabs(std::fabs(u - 0.5) - 0.4 * (1.0 - v / 0.6)) <= 0.06) ||
                   inEllipse(u, v, 0.5, 0.72, 0.22, 0.22);
        case ItemShape::Belt:
            return inBox(u, v, 0.0, 0.32, 1.0, 0.68) || inBox(u, v, 0.38, 0.2, 0.62, 0.8);
        case ItemShape::Potion:
            return inBox(u, v, 0.4, 0.04, 0.6, 0.4) || inEllipse(u, v, 0.5, 0.66, 0.36, 0.32);
        case ItemShape::Scroll:
            return inBox(u, v, 0.2, 0.16, 0.8, 0.84) || inBox(u, v, 0.12, 0.08, 0.88, 0.2) ||
                   inBox(u, v, 0.12, 0.8, 0.88, 0.92);
        case ItemShape::Book:
            return inBox(u, v, 0.14, 0.08, 0.86, 0.92);
        case ItemShape::Gold:
            // A stack of coins in the upper half: a pile's count is written across the lower.
            return inEllipse(u, v, 0.5, 0.42, 0.44, 0.14) || inBox(u, v, 0.06, 0.14, 0.94, 0.42) ||
                   inEllipse(u, v, 0.5, 0.14, 0.44, 0.12);
        case ItemShape::Gem:
            return std::fabs(u - 0.5) / 0.38 + std::fabs(v - 0.5) / 0.46 <= 1.0;
        case ItemShape::Lump:
        default:
            return inEllipse(u, v, 0.5, 0.54, 0.44, 0.4);
    }
}

// Inside the shape, sampled at the centre of pixel (x, y) of a w x h box.
bool covers(ItemShape shape, int w, int h, int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    return inside(shape, (x + 0.5) / w, (y + 0.5) / h);
}

// The icons the item bases draw with, in ascending order, each once.
const std::map<int, int>& iconRanks() {
    static const std::map<int, int> ranks = [] {
        std::map<int, int> used;
        for (int row = 0; row < itemdata::kItemBaseCount; ++row)
            used.emplace(itemdata::itemBaseRow(row).graphic, 0);
        int rank = 0;
        for (auto& entry : used) entry.second = rank++;
        return used;
    }();
    return ranks;
}

std::string groundFile(int graphicId) {
    return std::string("items\\") + itemgfx::itemRow(graphicId).name;
}

}  // namespace

ItemShape shapeOfItemKind(int itemKind) {
    return itemgfx::validId(itemKind) ? kKindShapes[itemKind] : ItemShape::Lump;
}

ItemShape shapeOfIcon(int icon) {
    for (int row = 0; row < itemdata::kItemBaseCount; ++row) {
        const itemdata::ItemBaseRecord& base = itemdata::itemBaseRow(row);
        if (base.graphic == icon) return shapeOfItemKind(base.itemKind);
    }
    return ItemShape::Lump;
}

bool iconShowsAnItem(int icon) {
    return icon > icons::kLastPointerShape && iconRanks().count(icon) != 0;
}

std::uint8_t itemIconBody(int icon) {
    const auto found = iconRanks().find(icon);
    const int rank = found == iconRanks().end() ? 0 : found->second;
    return static_cast<std::uint8_t>(kFirstIconBody + rank);
}

std::uint8_t groundItemBody(int graphicId) {
    // Ids that share a file share its colour: the first id of the file decides.
    const std::string file = groundFile(graphicId);
    int rank = 0;
    std::vector<std::string> seen;
    for (int id = 0; id < itemgfx::kIdCount; ++id) {
        const std::string name = groundFile(id);
        if (name == file) break;
        bool repeated = false;
        for (const std::string& s : seen) repeated = repeated || s == name;
        if (!repeated) {
            seen.push_back(name);
            ++rank;
        }
    }
    return static_cast<std::uint8_t>(kFirstGroundBody + rank);
}

IndexedImage itemSilhouette(ItemShape shape, int w, int h, std::uint8_t body) {
    IndexedImage image(w, h);
    const std::uint8_t rim = markColour(body);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!covers(shape, w, h, x, y)) continue;
            const bool edge = !covers(shape, w, h, x - 1, y) || !covers(shape, w, h, x + 1, y) ||
                              !covers(shape, w, h, x, y - 1) || !covers(shape, w, h, x, y + 1);
            image.set(x, y, edge ? rim : body);
        }
    }
    return image;
}

IndexedImage itemIconPicture(int icon) {
    icons::IconSize size = icons::iconSize(icon);
    if (size.width == 0) size = icons::classSize(3);
    // A margin of two pixels keeps neighbouring items in a grid apart.
    const IndexedImage shape =
        itemSilhouette(shapeOfIcon(icon), size.width - 4, size.height - 4, itemIconBody(icon));
    IndexedImage image(size.width, size.height);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) image.set(x + 2, y + 2, shape.at(x, y));
    return image;
}

IndexedImage groundItemFrame(int graphicId, int frame) {
    constexpr int kShapeSide = 20;
    constexpr int kThrowHeight = 10;
    const IndexedImage shape = itemSilhouette(shapeOfItemKind(graphicId), kShapeSide, kShapeSide,
                                              groundItemBody(graphicId));
    // Up and down along a half sine: resting on the frame's bottom at the first and last frames.
    const double along = 3.14159265358979 * frame / (kItemFrames - 1);
    const int lift = static_cast<int>(std::lround(kThrowHeight * std::sin(along)));
    // The lowest row of the shape rests on the frame's bottom row.
    int lowest = 0;
    for (int y = 0; y < kShapeSide; ++y)
        for (int x = 0; x < kShapeSide; ++x)
            if (shape.at(x, y) != encoders::kTransparentPixel) lowest = y;
    const int left = (kItemFrameSide - kShapeSide) / 2;
    const int top = kItemFrameSide - 1 - lowest - lift;
    IndexedImage image(kItemFrameSide, kItemFrameSide);
    for (int y = 0; y <= lowest; ++y)
        for (int x = 0; x < kShapeSide; ++x) image.set(left + x, top + y, shape.at(x, y));
    return image;
}

void addItemGraphics(DataKit& kit) {
    for (int id = 0; id < itemgfx::kIdCount; ++id) {
        std::vector<IndexedImage> frames;
        for (int f = 0; f < kItemFrames; ++f) frames.push_back(groundItemFrame(id, f));
        kit.add(KitArchive::Base, groundFile(id),
                encoders::encodeCel(frames, encoders::CelFrameHeader::Rows, {true}));
    }
}

}  // namespace datakit
