// The stash, inventory and waypoint backdrops, laid out on the panels' own rectangles, and
// their colours matched to the nearest of the general palette.
#include "KitBackdrops.h"

#include <algorithm>
#include <map>

#include "KitPictures.h"
#include "hero/PlayerInventory.h"
#include "panels/InventoryPanel.h"
#include "panels/StashPanel.h"
#include "panels/WaypointPanel.h"
#include "world/assets/InterfacePictureTable.h"

namespace datakit {
namespace {

constexpr Rgba kBackdropBody{40, 36, 32, 255};
constexpr Rgba kCellLine{150, 128, 96, 255};
constexpr int kStashPicture = StashPanel::kBackgroundPicture;
constexpr int kWaypointPicture = WaypointPanel::kBackgroundPicture;

bool isInventory(int index) {
    for (int picture : interfacepictures::kInventoryPictures) {
        if (picture == index) return true;
    }
    return false;
}

// The grid of a panel's item cells: neighbouring cells share their edge line, so every line
// meets the cells the panel hits and draws.
template <typename CellOf>
void cellGrid(KitCanvas& c, int rows, int columns, CellOf cellOf) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Rect r = cellOf(row, column);
            c.fill({r.x + 1, r.y + 1, r.width - 2, r.height - 2}, kInset);
            c.outline(r, kCellLine);
        }
    }
}

void drawStash(KitCanvas& c) {
    c.frame({0, 0, c.width(), c.height()}, kBackdropBody, 3);
    cellGrid(c, StashPanel::kRows, StashPanel::kColumns, StashPanel::cellRect);
}

}  // namespace

// Below the place's rim, where no item drawn in the place covers it, as wide as the place or,
// for the small places, wide enough for the name.
Rect placeNameStrip(int place) {
    const int x0 = InventoryPanel::kPanelRect.x;
    const Rect& p = InventoryPanel::placeRect(place);
    const int width = std::max(p.width, 48);
    // Down to the next place's rim or the backpack's grid.
    int height = 11;
    if (place == PlayerInventory::kMainHand || place == PlayerInventory::kOffHand) height = 10;
    if (place == PlayerInventory::kArmour || place == PlayerInventory::kHelm ||
        place == PlayerInventory::kAmulet)
        height = 9;
    return {p.x - x0 + (p.width - width) / 2, p.y + p.height + 3, width, height};
}

namespace {

void drawInventory(KitCanvas& c) {
    // The picture stands at the panel's x.
    const int x0 = InventoryPanel::kPanelRect.x;
    c.frame({0, 0, c.width(), c.height()}, kBackdropBody, 3);
    static const char* const kPlaceNames[InventoryPanel::kPlaceCount] = {
        "ARMOUR", "HELM", "RING", "RING", "AMULET", "WEAPON", "SHIELD", "BELT"};
    for (int place = 0; place < InventoryPanel::kPlaceCount; ++place) {
        const Rect& p = InventoryPanel::placeRect(place);
        const Rect r{p.x - x0, p.y, p.width, p.height};
        // Two pixels of rim around the place: the belt's patches are cut from the armour's.
        c.frame({r.x - 2, r.y - 2, r.width + 4, r.height + 4}, kInset, 2, true);
        c.label(kPlaceNames[place], placeNameStrip(place), 6, Align::Centre, kPlaceNameColour);
    }
    cellGrid(c, InventoryPanel::kBackpackRows, InventoryPanel::kBackpackColumns,
             [&](int row, int column) {
                 const Rect r = InventoryPanel::cellRect(row, column);
                 return Rect{r.x - x0, r.y, r.width, r.height};
             });
}

void drawWaypoints(KitCanvas& c) {
    c.frame({0, 0, c.width(), c.height()}, kBackdropBody, 3);
    for (int slot = 0; slot < WaypointPanel::kSlotCount; ++slot) {
        const Rect r = WaypointPanel::slotRect(slot);
        c.frame(r, kInset, 1, true);
        // The row the destination's name is written on.
        const int nameX = r.x + r.width + 4;
        c.frame({nameX, r.y + 2, c.width() - 8 - nameX, r.height - 4}, kValueField, 1, true);
    }
}

std::uint16_t nearestGeneral(const Rgba& colour) {
    if (colour[3] == 0) return encoders::kTransparentPixel;
    int best = 0, bestDistance = 1 << 30;
    for (int n = 0; n < 256; ++n) {
        const std::array<std::uint8_t, 3> p = generalPaletteColour(n);
        int distance = 0;
        for (int k = 0; k < 3; ++k) distance += (p[k] - colour[k]) * (p[k] - colour[k]);
        if (distance < bestDistance) {
            best = n;
            bestDistance = distance;
        }
    }
    return std::uint16_t(best);
}

}  // namespace

bool hasDesignedBackdrop(int index) {
    return index == kStashPicture || index == kWaypointPicture || isInventory(index);
}

void drawBackdrop(KitCanvas& canvas, int index) {
    if (index == kStashPicture) drawStash(canvas);
    if (index == kWaypointPicture) drawWaypoints(canvas);
    if (isInventory(index)) drawInventory(canvas);
}

encoders::IndexedImage inGeneralColours(const KitCanvas& canvas) {
    const int width = canvas.width(), height = canvas.height();
    encoders::IndexedImage image(width, height);
    std::map<std::uint32_t, std::uint16_t> matched;
    const std::vector<std::uint8_t>& rgba = canvas.pixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
            const Rgba colour{p[0], p[1], p[2], p[3]};
            const std::uint32_t key = std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 |
                                      std::uint32_t(p[2]) << 8 | p[3];
            auto found = matched.find(key);
            if (found == matched.end()) found = matched.emplace(key, nearestGeneral(colour)).first;
            image.set(x, y, found->second);
        }
    }
    return image;
}

encoders::IndexedImage designedBackdrop(int index, int width, int height) {
    KitCanvas canvas(width, height);
    drawBackdrop(canvas, index);
    return inGeneralColours(canvas);
}

}  // namespace datakit
