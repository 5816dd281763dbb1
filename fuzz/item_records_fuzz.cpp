// Item records read from the input, one 96-byte slot after another. Each slot checks:
// - a class code outside 2..15 is no item and only its code byte is read;
// - every item read answers its queries (name, popup, value, requirements, footprint) whatever
//   its base id, stat words or text;
// - saving the item gives back the slot byte for byte, so no file changes by being loaded, but
//   for a stray equipped bit, which an item of its own class drops.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/ByteBuffer.h"
#include "items/ItemLoader.h"

namespace {

void askEverything(const ITM_BASE& item) {
    std::string text;
    item.name(text);
    item.categoryText(text);
    item.attackSpeedLine(text);
    ItemInfoLines lines;
    item.describe(lines);
    MaterialList materials;
    item.salvageMaterials(materials);
    // Summed wide: the answers of a damaged record may each be as large as an int holds.
    volatile std::int64_t sink =
        std::int64_t{item.value()} + item.repairCost() + item.rechargeCost() +
        item.strengthRequirement() + item.dexterityRequirement() + item.magicRequirement() +
        item.levelRequirement() + item.footprintRows() + item.footprintColumns() + item.iconId() +
        item.stackLimit() + item.stackCount() + item.colourMixId() + item.colourVariantId();
    (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::size_t at = 0; at < size; at += kItemSlotSize) {
        const std::size_t length = std::min<std::size_t>(kItemSlotSize, size - at);
        ByteBuffer slot(kItemSlotSize, false);
        std::memcpy(slot.data(), data + at, length);
        std::unique_ptr<ITM_BASE> item = loadItemSlot(slot, 0);
        const std::uint8_t code = slot.data()[0];
        if (code < kFirstItemClassCode || code > kLastItemClassCode) {
            if (item || slot.cursor() != 1) std::abort();
            continue;
        }
        if (!item) std::abort();
        askEverything(*item);
        ByteBuffer saved(kItemSlotSize, false);
        item->save(saved);
        if (std::memcmp(saved.data(), slot.data(), kItemSlotSize) == 0) continue;
        // A record kept by its own class comes back without the equipped bit.
        slot.data()[kItemFlagsByte] &= static_cast<std::uint8_t>(~ITM_BASE::kEquipped);
        if (std::memcmp(saved.data(), slot.data(), kItemSlotSize) != 0) std::abort();
    }
    return 0;
}
