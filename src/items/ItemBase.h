// ITM_BASE: the base class of every item: its base id, flags and six stat words, what the save
// files need of it, the item as it lies on the map (drawn, labelled, picked, animated while it
// drops) and the operations every item class answers.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/TilePoint.h"
#include "items/ItemIdentityStamp.h"
#include "items/MaterialList.h"
#include "world/GroundItem.h"

class ByteBuffer;
class ItemGraphics;
class ItemUser;

// Class codes that lead a saved item record; any other first byte is no item.
constexpr std::uint8_t kFirstItemClassCode = 2;
constexpr std::uint8_t kLastItemClassCode = 15;
// Every container gives one item record this many bytes.
constexpr std::uint32_t kItemSlotSize = 96;
// Offset of the flags' low byte in a record.
constexpr std::uint32_t kItemFlagsByte = 21;

// One line of an item's popup; the popup shows them by ascending line id.
struct ItemInfoLine {
    std::string text;
    std::int32_t lineId = 0;
    std::int32_t colour = 0;  // TextColor
};
using ItemInfoLines = std::vector<ItemInfoLine>;

// While set, every requirement of every item answers 0: the hero's saved equipment is being put
// back on.
extern bool requirementsSuspended;

class ITM_BASE : public GroundItem {
  public:
    // Item flag bits.
    static constexpr std::uint32_t kCarried = 0x01;
    static constexpr std::uint32_t kOnGround = 0x02;
    static constexpr std::uint32_t kFlying = 0x04;  // the drop animation is running
    static constexpr std::uint32_t kIdentified = 0x08;
    static constexpr std::uint32_t kHasDurability = 0x10;
    static constexpr std::uint32_t kHasCharges = 0x20;
    static constexpr std::uint32_t kEquipped = 0x40;  // never saved
    static constexpr std::uint32_t kUnique = 0x80;
    static constexpr std::uint32_t kRare = 0x100;
    static constexpr std::uint32_t kMagic = 0x200;
    static constexpr std::uint32_t kSet = 0x400;
    static constexpr std::uint32_t kCrafted = 0x800;
    static constexpr std::uint32_t kStackable = 0x1000;
    static constexpr std::uint32_t kPlacementBits = kCarried | kOnGround | kFlying;
    // Placements the constructors take.
    static constexpr std::int32_t kPlacedCarried = 1;
    static constexpr std::int32_t kPlacedOnGround = 2;
    static constexpr std::int32_t kPlacedDropping = 4;
    // Milliseconds per frame of the drop animation.
    static constexpr std::int32_t kFramePeriod = 32;

    // An item of no base (row 0) lying on the ground; it takes an entity id.
    ITM_BASE();
    // Placement 1, 2 or 4 (any other is 2); identified, the six stat words 0.
    ITM_BASE(std::int32_t baseId, std::int32_t placement);
    // Reads the base part of a record whose class code was just read; a fresh entity id.
    explicit ITM_BASE(ByteBuffer& buffer);
    ~ITM_BASE() override = default;
    ITM_BASE(const ITM_BASE&) = delete;
    ITM_BASE& operator=(const ITM_BASE&) = delete;

    virtual std::uint8_t classCode() const = 0;
    // Appends the item's record at the cursor, class code first; at most kItemSlotSize bytes.
    virtual void save(ByteBuffer& buffer) const = 0;
    // The record the item was read from, written whole even when save leaves the item out;
    // the loader compares a read record with it.
    virtual void saveRecord(ByteBuffer& buffer) const { save(buffer); }
    // After the loader accepted the item's record.
    virtual void onLoaded() {}
    // Footprint in grid cells.
    virtual int footprintRows() const { return gridHeight(); }
    virtual int footprintColumns() const { return gridWidth(); }

    // GroundItem: the world's drop puts it on the map as a lying item.
    void placeOnGround(TilePoint cell, std::int32_t pixelX, std::int32_t pixelY) override;
    // One frame of the drop animation each time the frame period has passed; at the last frame
    // the item lies on the ground and onLanded runs.
    void advanceDrop(std::int32_t ms) override;
    void playDropSound() override;
    void setRecordParameter(std::int32_t value) override { recordParameter = value; }

    // The base row's values.
    int itemKind() const;
    int equipLocation() const;
    // Cells of the size class. Class 5 (the belts) is two wide and one high wherever it is
    // read, the grids' searches and saved footprints included; reading it as one cell would
    // let a belt overlap its neighbour in a saved grid.
    int gridWidth() const;
    int gridHeight() const;
    // Asks the item services for the drop animation of the item's kind and keeps it.
    ItemGraphics* loadGraphics();
    // The inventory sound of the item's kind.
    void playSound() const;
    // The blacksmith's repair and the witch's recharge: true when something changed.
    bool repairFully();
    bool rechargeFully();
    // The hero's own repair and recharge, which cost some of the maximum.
    bool repairWithLoss(std::int32_t skill);
    bool rechargeWithLoss(std::int32_t skill);
    void wearDurability();

    // Entity
    std::int32_t anchorX() const override { return pixelX; }
    std::int32_t anchorY() const override { return pixelY; }
    std::int32_t screenX() const override;
    std::int32_t screenY() const override;
    std::int32_t currentFrame() const override { return groundFrame; }
    std::int32_t drawLayer() const override { return (flags & kFlying) ? 3 : 0; }
    TilePoint cell() const override { return groundCell; }
    ImageSheet* texture() const override;
    ImageData* frameImage() const override;
    void displayName(std::string& out) const override;
    std::int32_t labelHeight() const override { return 32; }
    std::int32_t textureKind() const override { return groundTextureKind; }
    std::int32_t colourVariantId() const override { return -1; }

    // HoverTarget: only while it lies on the ground, its 28 x 28 box.
    bool hitTest(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override { return {kItemKind, entityId, referenceFlag}; }

    // The operations every item class answers.
    virtual void startDrop();
    virtual void setCarried();
    // True when the item was used up; its holder deletes it then.
    virtual bool use(ItemUser& hero) { return false; }
    virtual bool equip(ItemUser& hero);
    virtual bool unequip(ItemUser& hero);
    virtual bool identify();
    virtual bool upgrade(std::int32_t newBaseId) { return false; }
    virtual std::int32_t repairCost() const;
    virtual std::int32_t rechargeCost() const { return 0; }
    virtual std::int32_t value() const;
    virtual void onLanded();
    virtual std::int32_t strengthRequirement() const;
    virtual std::int32_t dexterityRequirement() const;
    virtual std::int32_t magicRequirement() const { return 0; }
    virtual std::int32_t vitalityRequirement() const { return 0; }
    virtual std::int32_t levelRequirement() const { return 0; }
    virtual std::int32_t strengthRelief() const { return 0; }
    virtual std::int32_t dexterityRelief() const { return 0; }
    virtual std::int32_t magicRelief() const { return 0; }
    virtual std::int32_t vitalityRelief() const { return 0; }
    virtual std::int32_t levelRelief() const { return 0; }
    // False, leaving the text alone, when the item has no name of its own.
    virtual bool name(std::string& out) const { return false; }
    virtual bool categoryText(std::string& out) const { return false; }
    virtual std::int32_t iconId() const;
    virtual void addToStack(std::int32_t amount) { spellOrAmount += amount; }
    // What breaking the item down at the crafting bench gives, appended to the list.
    virtual void salvageMaterials(MaterialList& out) const {}
    // Fills the popup lines; the answer of the class lines.
    virtual bool describe(ItemInfoLines& lines) const;
    virtual bool appendClassLines(ItemInfoLines& lines) const { return false; }
    virtual bool attackSpeedLine(std::string& out) const;
    virtual std::int32_t tooltipNameColour() const { return 0; }
    virtual bool belongsToStack(std::int32_t equipLocation, std::int32_t stackCode) const {
        return false;
    }
    virtual bool stacksWith(const ITM_BASE& other) const { return false; }
    virtual std::int32_t stackCode() const { return -1; }
    virtual std::int32_t stackLimit() const { return 0; }
    // A new item of the amount taken off this stack, owned by the caller; null for no stack.
    virtual std::unique_ptr<ITM_BASE> splitStack(std::int32_t amount, std::int32_t stackCode) {
        return nullptr;
    }
    virtual std::int32_t stackCount() const { return 0; }
    virtual void changeMaxDurability(std::int32_t mode, std::int32_t delta) {}
    virtual std::int32_t affixId(std::int32_t index) const { return -1; }
    // Re-applies what the worn item gives when the hero's level or worn pieces changed since.
    virtual void refresh(ItemUser& hero) {}

    ItemGraphics* graphics = nullptr;  // the ResourceManager's
    std::int32_t baseId = 0;
    TilePoint groundCell;
    std::int32_t entityId = 0;
    std::uint8_t referenceFlag = 0;
    ItemIdentityStamp stamp;
    // The pointer's hit box on the map.
    std::int32_t hitX = 0;
    std::int32_t hitY = 0;
    std::int32_t hitWidth = 0;
    std::int32_t hitHeight = 0;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    std::uint32_t flags = 0;
    std::int32_t groundFrame = 0;
    std::int32_t frameTimer = 0;
    std::int32_t frameTimeMs = kFramePeriod;
    // Frames of the item's ground graphics (its drop animation).
    std::int32_t groundFrameCount = 1;
    // How its kind's ground graphics are drawn, taken when it is put on the ground so the
    // drawing does not search the base table every frame.
    std::int32_t groundTextureKind = kSheetFrame;
    // The six stat words of the record.
    std::int32_t maxDurability = 0;
    std::int32_t durability = 0;
    std::int32_t maxCharges = 0;
    std::int32_t charges = 0;
    std::int32_t spellOrAmount = 0;  // the spell carried (-1 none), a gold amount or stack count
    std::int32_t armour = 0;
    // Parameter 0 of the spawn record it was made from; 0 when read from a save.
    std::int32_t recordParameter = 0;

  protected:
    // The base part of the record after the class code.
    void saveBasePart(ByteBuffer& buffer) const;
    // The identity stamp of a new item: now, and its entity id.
    void stampNow();
    // Recomputes the hero's looks from this worn item.
    void updateLookOnEquip(ItemUser& hero) const;
    void updateLookOnUnequip(ItemUser& hero) const;
};
