// Placeholder item pictures: the drop animation of every ground-item graphic and the inventory
// icon of every item base, each a silhouette of its item type in a colour of its own.
#pragma once
#include <cstdint>

#include "DataKit.h"
#include "encoders/IndexedImage.h"

namespace datakit {

constexpr int kItemFrameSide = 32;
constexpr int kItemFrames = 10;

// What an item picture shows, by item type.
enum class ItemShape {
    Sword,
    Axe,
    Mace,
    Bow,
    Staff,
    Shield,
    Helm,
    Armour,
    Ring,
    Amulet,
    Belt,
    Potion,
    Scroll,
    Book,
    Gold,
    Gem,
    Lump,
};

// The shape of a ground-item graphic id (an item base's item kind, 0..45).
ItemShape shapeOfItemKind(int itemKind);
// The shape of an inventory icon: that of the first item base drawn with it; Lump for an icon no
// base uses.
ItemShape shapeOfIcon(int icon);

// The colour index of a picture's body; its rim is markColour(body). Icons an item base uses
// differ from each other, and so do the ground graphics' files.
std::uint8_t itemIconBody(int icon);
std::uint8_t groundItemBody(int graphicId);
// Whether an item base uses the icon (the others keep the plain placeholder icon).
bool iconShowsAnItem(int icon);

// The shape drawn into a w x h picture: body inside, a one-pixel rim where the shape ends,
// transparent around it.
encoders::IndexedImage itemSilhouette(ItemShape shape, int w, int h, std::uint8_t body);
// Icon n at its size class's size.
encoders::IndexedImage itemIconPicture(int icon);
// Frame f of a ground graphic's drop animation: the item thrown up and landing at the bottom of
// the frame by the last one.
encoders::IndexedImage groundItemFrame(int graphicId, int frame);

// The drop animations of every ground-item graphic ("items\").
void addItemGraphics(DataKit& kit);

}  // namespace datakit
