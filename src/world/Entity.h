// The three small interfaces through which the world, the renderer, the label overlay and
// the pointer pick handle everything on the map without knowing its class.
#pragma once
#include <cstdint>
#include <string>

#include "common/EntityRef.h"
#include "common/TilePoint.h"

class ImageSheet;
class ImageData;

// The kind of a pickable map entity, also the kind of a spawn record.
enum EntityKind : std::int32_t {
    kPortalKind = 2,  // also the kind of the "nothing" reference
    kTransitionAreaKind = 3,
    kObjectKind = 4,
    kItemKind = 5,
    kTownerKind = 6,
    kMonsterKind = 7,
    kHeroKind = 8,
};

// What an inactive pickable (a closed portal, a disabled transition area) answers.
constexpr EntityRef kNoEntityRef{kPortalKind, -2, false};

// Colour-mix ids: rows of the TRN name table.
constexpr std::int32_t kPlainColourMix = 109;
constexpr std::int32_t kInfravisionColourMix = 144;
constexpr std::int32_t kStoneColourMix = 145;

// How the renderer draws the current frame.
enum TextureKind : std::int32_t {
    kCelPoints = 0,
    kCl2Points = 1,
    kSheetFrame = 2,
};

// The life bar of the target under the pointer, as monsters fill it.
struct TargetBarInfo {
    std::int32_t kind = 0;  // 0 ordinary, 1 kind flag 4, 2 champion, 3 named or generated unique
    std::int32_t untouched = 0;
    std::int32_t five = 5;
    std::int32_t standFrameHeight = 0;
    std::int32_t six = 6;
    std::int32_t life = 0;
    std::int32_t maxLife = 0;
};

// Everything drawn on the map. Positions are map pixels; the renderer subtracts the camera.
class Entity {
  public:
    virtual ~Entity() = default;

    // Where the name label is centred.
    virtual std::int32_t anchorX() const { return screenX(); }
    virtual std::int32_t anchorY() const { return screenY(); }
    // Top-left corner of the drawn frame.
    virtual std::int32_t screenX() const = 0;
    virtual std::int32_t screenY() const = 0;
    virtual std::int32_t currentFrame() const = 0;
    // Order within the cell (walls 1, actors 3, effects 4); negative sorts into the row before.
    virtual std::int32_t drawLayer() const = 0;
    virtual std::int32_t reserved() const { return 0; }
    // Columns from here on are sorted with the cell (x - 1, y); 0 draws the frame whole.
    virtual std::int32_t splitWidth() const { return 0; }
    // The cell the entity is sorted by and seen by.
    virtual TilePoint cell() const = 0;
    // The sheet of the current animation; a missile without one is not drawn.
    virtual ImageSheet* texture() const = 0;
    virtual ImageData* partImage(std::int32_t part) const { return frameImage(); }
    virtual ImageData* frameImage() const { return nullptr; }
    // Non-zero: the renderer draws its marker picture above the entity.
    virtual std::int32_t showsMarker() const { return 0; }
    // Leaves the string untouched by default.
    virtual void displayName(std::string& out) const {}
    virtual void labelLine(std::int32_t line, std::string& out) const { displayName(out); }
    virtual std::int32_t labelLineCount() const { return 1; }
    // 0 plain; items: 1 magic, 2 rare, 3 unique or quest, 4 set, 7 crafted or recipe.
    virtual std::int32_t labelKind() const { return 0; }
    // Only monsters fill the bar and answer true.
    virtual bool targetBarInfo(TargetBarInfo& out) const { return false; }
    virtual std::int32_t labelHeight() const { return 0; }
    virtual std::int32_t labelOffsetX() const { return 0; }
    virtual std::int32_t textureKind() const = 0;
    virtual std::int32_t colourMixId() const { return kPlainColourMix; }
    virtual std::int32_t colourVariantId() const { return kPlainColourMix; }
};

// What the pointer pick needs.
class HoverTarget {
  public:
    virtual ~HoverTarget() = default;

    // Whether the world pixel lies inside the entity's hit rectangle.
    virtual bool hitTest(std::int32_t x, std::int32_t y) const = 0;
    // Inactive entities answer kNoEntityRef.
    virtual EntityRef entityRef() const = 0;
    // Town people and the hero set their cell's occupancy bit; the others do nothing.
    virtual void markCellOccupied() {}
    // Among the entities whose hit test holds, the pick keeps the smallest distance.
    virtual std::int32_t pickDistance(std::int32_t x, std::int32_t y) const { return 1024; }
};
