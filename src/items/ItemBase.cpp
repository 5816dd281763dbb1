// The item base class: construction, the saved base part and the item on the map.
#include "items/ItemBase.h"

#include "common/ByteBuffer.h"
#include "common/EntityId.h"
#include "items/ItemDatabase.h"
#include "items/ItemServices.h"
#include "world/assets/ItemGraphics.h"
#include "world/assets/ItemGraphicsTable.h"

// Holds what items share whatever their class: identity, the base part of the save record, values
// looked up in the base table, and the state of an item on the map. The flags word drives the map
// state: placing, dropping, landing and picking up each clear the other placement bits before
// setting their own, and hit testing and the drop animation check those bits first. Derived
// classes write their class code, call saveBasePart and append their own tail; their buffer
// constructors read back in the same order. This switch turns the strength and dexterity
// requirements here to 0 while set.
bool requirementsSuspended = false;

namespace {

constexpr std::int32_t kHitHalf = 14;  // the 28 x 28 hit box around the item's position

std::uint32_t placementFlag(std::int32_t placement) {
    switch (placement) {
        case ITM_BASE::kPlacedCarried:
            return ITM_BASE::kCarried;
        case ITM_BASE::kPlacedDropping:
            return ITM_BASE::kFlying;
        default:
            return ITM_BASE::kOnGround;
    }
}

}  // namespace

ITM_BASE::ITM_BASE() : entityId(EntityId::instance().takeId()) {}

ITM_BASE::ITM_BASE(std::int32_t base, std::int32_t placement)
    : baseId(base), entityId(EntityId::instance().takeId()) {
    flags = placementFlag(placement) | kIdentified;
}

// Reads the fields in exactly the order saveBasePart writes them; a change to one must be made in
// the other. The flags pass through an unsigned 16-bit type so that a set top bit does not spread
// into the upper half of the word.
ITM_BASE::ITM_BASE(ByteBuffer& buffer) : entityId(EntityId::instance().takeId()) {
    stamp = readIdentityStamp(buffer);
    baseId = buffer.readByte();
    // Worn items are equipped again by their holder: a stray equipped bit would make equip
    // refuse and unequip take off bonuses never added.
    flags = static_cast<std::uint16_t>(buffer.readInt16()) & ~kEquipped;
    maxDurability = buffer.readInt16();
    durability = buffer.readInt16();
    maxCharges = buffer.readInt16();
    charges = buffer.readInt16();
    spellOrAmount = buffer.readInt16();
    armour = buffer.readInt16();
}

void ITM_BASE::saveBasePart(ByteBuffer& buffer) const {
    writeIdentityStamp(buffer, stamp);
    // Narrowed to one byte, so only base ids 0 to 255 survive a save.
    buffer.writeByte(static_cast<std::uint8_t>(baseId));
    buffer.writeInt16(static_cast<std::int16_t>(flags & ~kEquipped));
    buffer.writeInt16(static_cast<std::int16_t>(maxDurability));
    buffer.writeInt16(static_cast<std::int16_t>(durability));
    buffer.writeInt16(static_cast<std::int16_t>(maxCharges));
    buffer.writeInt16(static_cast<std::int16_t>(charges));
    // Keeps only the low 16 bits: 70000 would come back as 4464. Gold and gems therefore write the
    // full count again in their tails.
    buffer.writeInt16(static_cast<std::int16_t>(spellOrAmount));
    buffer.writeInt16(static_cast<std::int16_t>(armour));
}

void ITM_BASE::stampNow() {
    // Needs the entity id, which each constructor takes in its initialiser list before a derived
    // body can call this.
    stamp = stampOfNow(static_cast<std::uint32_t>(entityId));
}

int ITM_BASE::itemKind() const {
    return itemdb::baseItemKind(baseId);
}

int ITM_BASE::equipLocation() const {
    return itemdb::baseEquipLocation(baseId);
}

int ITM_BASE::gridWidth() const {
    return itemdata::footprintWidth(itemdb::baseRecord(baseId).sizeClass);
}

int ITM_BASE::gridHeight() const {
    return itemdata::footprintHeight(itemdb::baseRecord(baseId).sizeClass);
}

ItemGraphics* ITM_BASE::loadGraphics() {
    graphics = ItemServices::installed().groundGraphics(itemKind());
    return graphics;
}

void ITM_BASE::playSound() const {
    ItemServices::installed().playFlipSound(itemKind());
}

void ITM_BASE::placeOnGround(TilePoint cell, std::int32_t x, std::int32_t y) {
    groundCell = cell;
    pixelX = x;
    pixelY = y;
    // Without graphics or frames the earlier frame count stays, 1 on a new item, so the last frame
    // index is still valid.
    if (loadGraphics() && graphics->frameCount() > 0) groundFrameCount = graphics->frameCount();
    groundTextureKind = itemgfx::itemRow(itemKind()).textureKind;
    // Reads the flag before the next line sets it. An item already on the ground shows its resting
    // frame, 9 of a 10-frame animation; one that was carried or flying gets frame 0.
    groundFrame = (flags & kOnGround) ? groundFrameCount - 1 : 0;
    flags = (flags & ~(kCarried | kFlying)) | kOnGround;
    frameTimer = 0;
    frameTimeMs = kFramePeriod;
}

void ITM_BASE::advanceDrop(std::int32_t ms) {
    if (!(flags & kFlying)) return;
    frameTimer += ms;
    // The period must be exceeded: 32 ms do not advance the frame, 33 do. Surplus time is dropped
    // with the reset, so one call moves at most one frame, even after 100 ms.
    if (frameTimer <= frameTimeMs) return;
    ++groundFrame;
    frameTimer = 0;
    if (groundFrame >= groundFrameCount) {
        // The flags and the last frame are set before onLanded, so an override sees the item
        // already at rest.
        flags = (flags & ~kFlying) | kOnGround;
        groundFrame = groundFrameCount - 1;
        onLanded();
    }
}

void ITM_BASE::playDropSound() {
    ItemServices::installed().playDropSound(itemKind(), pixelX, pixelY);
}

void ITM_BASE::startDrop() {
    // Has to come after placeOnGround when both are used, since that call clears the flying bit
    // and would end the drop at once. The drop sound also plays at the pixel position set there.
    flags = (flags & ~(kCarried | kOnGround)) | kFlying;
    groundFrame = 0;
    playDropSound();
}

void ITM_BASE::setCarried() {
    flags = (flags & ~(kOnGround | kFlying)) | kCarried;
}

void ITM_BASE::onLanded() {
    // Only the kind whose landing is its inventory sound makes one.
    if (itemKind() == 44) playSound();
}

std::int32_t ITM_BASE::screenX() const {
    // The pixel position marks the graphic's anchor, so the drawing corner lies up and left of it:
    // position 200 with an anchor of 14 draws at 186. Without graphics the position itself is
    // used.
    return pixelX - (graphics ? graphics->anchorX() : 0);
}

std::int32_t ITM_BASE::screenY() const {
    return pixelY - (graphics ? graphics->anchorY() : 0);
}

ImageSheet* ITM_BASE::texture() const {
    return graphics ? graphics->sheet() : nullptr;
}

ImageData* ITM_BASE::frameImage() const {
    // The renderer only reads the frame's pixels.
    return graphics ? const_cast<AcelData*>(graphics->file()) : nullptr;
}

void ITM_BASE::displayName(std::string& out) const {
    // name may answer false and leave the text alone, so clearing first keeps the caller's old
    // text from showing as the label.
    out.clear();
    name(out);
}

bool ITM_BASE::hitTest(std::int32_t x, std::int32_t y) const {
    if (!(flags & kOnGround)) return false;
    // The far edges are excluded, which makes the box exactly 28 wide: at pixelX 100 it covers 86
    // to 113.
    return x >= pixelX - kHitHalf && x < pixelX + kHitHalf && y >= pixelY - kHitHalf &&
           y < pixelY + kHitHalf;
}

bool ITM_BASE::identify() {
    // The old state is taken before the flag is set, so the answer is true only when the item was
    // unidentified until now.
    const bool was = flags & kIdentified;
    flags |= kIdentified;
    return !was;
}

std::int32_t ITM_BASE::value() const {
    return itemdb::baseRecord(baseId).price;
}

std::int32_t ITM_BASE::strengthRequirement() const {
    return requirementsSuspended ? 0 : itemdb::baseRecord(baseId).requiredStrength;
}

std::int32_t ITM_BASE::dexterityRequirement() const {
    return requirementsSuspended ? 0 : itemdb::baseRecord(baseId).requiredDexterity;
}

std::int32_t ITM_BASE::iconId() const {
    return itemdb::baseRecord(baseId).graphic;
}

bool ITM_BASE::describe(ItemInfoLines& lines) const {
    lines.clear();
    // What a class shows when it does not override describe; the false answer sets it apart from
    // the popups that answer true.
    for (int i = 0; i < 3; ++i) lines.push_back({"ITM_BASE CLASS", -21, 0});
    return false;
}

bool ITM_BASE::attackSpeedLine(std::string& out) const {
    out = "N/A";
    return true;
}
