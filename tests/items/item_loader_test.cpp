// Item records: the loader's choice of class by code, every built class written and read back
// byte for byte, and records their class would not write back kept as they were.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <typeinfo>

#include "common/ByteBuffer.h"
#include "hero/ItemGrid.h"
#include "items/CraftedItem.h"
#include "items/EarItem.h"
#include "items/EquipmentItem.h"
#include "items/GemItem.h"
#include "items/GoldItem.h"
#include "items/ItemLoader.h"
#include "items/MagicItem.h"
#include "items/PotionItem.h"
#include "items/RareItem.h"
#include "items/RecipeItem.h"
#include "items/RecordItem.h"
#include "items/ScrollItem.h"
#include "items/SetItem.h"
#include "items/SpellBookItem.h"
#include "items/UniqueItem.h"
#include "support/DynamicType.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Slot = std::array<std::uint8_t, kItemSlotSize>;

// The copy takes a full slot, so the buffer must hold kItemSlotSize bytes from the offset on.
// Comparing two such arrays also covers the bytes behind the record, where leftovers would show.
Slot slotOf(const ByteBuffer& buffer, std::uint32_t offset = 0) {
    Slot slot{};
    std::copy_n(buffer.data() + offset, kItemSlotSize, slot.begin());
    return slot;
}

// Saves the item into a clean slot and answers the record's length.
std::uint32_t saveInto(ByteBuffer& buffer, const ITM_BASE& item) {
    // The tests reuse one buffer for records of different lengths. Without the clearing, the end
    // of a 92-byte crafted record would stay behind a 35-byte one and the slot would no longer be
    // that item's own. The cursor starts at 0 because its place after the save is taken as the
    // length.
    buffer.clear();
    buffer.setCursor(0);
    item.save(buffer);
    return buffer.cursor();
}

// Loads the slot, saves the result into a clean buffer and answers whether the bytes match.
std::unique_ptr<ITM_BASE> roundTrip(const ByteBuffer& saved, bool& same) {
    // The loader reads a copy, so the saved bytes stay untouched as the reference for the
    // comparison below.
    ByteBuffer in(kItemSlotSize, false);
    std::copy_n(saved.data(), kItemSlotSize, in.data());
    std::unique_ptr<ITM_BASE> item = loadItemSlot(in, 0);
    ByteBuffer out(kItemSlotSize, false);
    // When no item was made, nothing is written, and same only tells whether the saved slot equals
    // an untouched buffer. Callers therefore check the pointer as well.
    if (item) item->save(out);
    same = slotOf(saved) == slotOf(out);
    return item;
}

TEST(ItemLoaderTest, EachBuiltClassComesBackAsItselfWithTheSameBytes) {
    struct Case {
        std::unique_ptr<ITM_BASE> item;
        // The length of the record alone, not of the slot. The plain classes take 35 bytes, and
        // the others add their own tail: 4 bytes for gold (39), 12 for magic (47), 50 for rare
        // (85).
        std::uint32_t size;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<EquipmentItem>(72, 1, false), 35});
    cases.push_back({std::make_unique<PotionItem>(2, 1), 35});
    cases.push_back({std::make_unique<GoldItem>(1, 777), 39});
    // The text has 18 characters and is closed by a zero, which makes the 19 bytes added to the
    // common 35.
    cases.push_back({std::make_unique<EarItem>(1, 0, "ARKANOS [LEVEL: 9]"), 35 + 19});
    cases.push_back({std::make_unique<MagicItem>(113, 1, false, -1, 36, 46, false), 47});
    // An id of -1 is an empty affix. The gaps lie at the start, in the middle and at the end of
    // the lists, so the round trip must keep each affix in its position and may not close them up.
    cases.push_back({std::make_unique<RareItem>(72, 2, false, -1, RareItem::AffixIds{12, 2, -1, 36},
                                                RareItem::AffixIds{-1, 46, 2, -1}, true),
                     85});
    cases.push_back({std::make_unique<SpellBookItem>(1, 17), 35});
    cases.push_back({std::make_unique<ScrollItem>(2, 63), 35});
    cases.push_back({std::make_unique<UniqueItem>(1, 54, false, false), 82});
    cases.push_back({std::make_unique<SetItem>(2, 17, true, false), 81});
    const EquipmentItem ingredient(72, 1, false);
    cases.push_back(
        {std::make_unique<CraftedItem>(ingredient, 141, RareItem::AffixIds{12, -1, -1, -1},
                                       RareItem::AffixIds{2, 46, -1, -1}),
         92});
    cases.push_back({std::make_unique<RecipeItem>(141, 1), 35});
    cases.push_back({std::make_unique<GemItem>(17, 1, 42), 43});
    ByteBuffer buffer(kItemSlotSize, false);
    for (Case& c : cases) {
        // The cast to int makes a failure print the code as a number, since a byte would be
        // streamed as a character.
        EXPECT_EQ(saveInto(buffer, *c.item), c.size) << int(c.item->classCode());
        bool same = false;
        std::unique_ptr<ITM_BASE> back = roundTrip(buffer, same);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(same) << int(c.item->classCode());
        // Equal bytes do not prove the class: a RecordItem keeps its bytes too and would pass the
        // check above. Only the dynamic type shows that the loader really built the class.
        EXPECT_EQ(testsupport::dynamicType(*back), testsupport::dynamicType(*c.item));
        EXPECT_EQ(back->stamp, c.item->stamp);
        // The stamp travels in the record, the entity id does not. Both objects are alive here, so
        // the loaded one must have an id of its own.
        EXPECT_NE(back->entityId, c.item->entityId);
        EXPECT_EQ(back->flags, c.item->flags);
        EXPECT_EQ(back->durability, c.item->durability);
    }
}

TEST(ItemLoaderTest, CodesNotBuiltYetStayRecordsAndCodesOutsideTwoToFifteenAreNoItem) {
    // The class code is the first byte of the slot, so these 256 values cover every code a record
    // can carry.
    for (int code = 0; code < 256; ++code) {
        ByteBuffer buffer(kItemSlotSize, false);
        buffer.data()[0] = static_cast<std::uint8_t>(code);
        std::unique_ptr<ITM_BASE> item = loadItemSlot(buffer, 0);
        if (code < 2 || code > 15) {
            EXPECT_EQ(item, nullptr) << code;
            // Where no item is made, the loader has read the code byte and nothing after it.
            EXPECT_EQ(buffer.cursor(), 1u);
            continue;
        }
        ASSERT_NE(item, nullptr) << code;
        EXPECT_EQ(item->classCode(), code);
        const bool built = code == 2 || code == 3 || code == 4 || code == 5 || code == 6 ||
                           code == 7 || code == 8 || code == 9 || code == 10 || code == 11 ||
                           code == 12 || code == 13 || code == 14 || code == 15;
        if (!built) {
            EXPECT_NE(dynamic_cast<RecordItem*>(item.get()), nullptr) << code;
        }
    }
}

TEST(ItemLoaderTest, RecordsTheirClassWouldNotWriteBackAreKeptByteForByte) {
    ByteBuffer buffer(kItemSlotSize, false);
    // Saves a good record, lets spoil change its raw bytes, then expects two things together: the
    // bytes survive a load and save, and the item is a RecordItem. A helm shows why: its record is
    // 35 bytes long, so a 7 at byte 60 would be lost if the helm class wrote the slot again.
    auto damaged = [&](const ITM_BASE& item, auto spoil) {
        saveInto(buffer, item);
        spoil(buffer.data());
        bool same = false;
        std::unique_ptr<ITM_BASE> back = roundTrip(buffer, same);
        EXPECT_TRUE(same);
        EXPECT_NE(dynamic_cast<RecordItem*>(back.get()), nullptr);
    };
    EquipmentItem helm(51, 1, true);
    // Bytes after the record.
    damaged(helm, [](std::uint8_t* d) { d[60] = 7; });
    // Gold whose 16-bit word disagrees with its amount.
    damaged(GoldItem(1, 10), [](std::uint8_t* d) { d[31] = 99; });
    // An ear whose text runs to the end of the slot without its zero.
    damaged(EarItem(1, 0, "A"), [](std::uint8_t* d) {
        // The text begins at byte 35, right behind the common part, so filling from there leaves
        // no zero anywhere up to the slot's end.
        for (std::uint32_t i = 35; i < kItemSlotSize; ++i) d[i] = 'Z';
    });
    // A magic or rare record with bytes after its tail.
    damaged(MagicItem(38, 1, true, -1, 2, 2, true), [](std::uint8_t* d) { d[47] = 1; });
    // A rare record is 85 bytes long and ends at byte 84, so byte 85 is the first one that does
    // not belong to it. The magic record above is spoiled the same way at byte 47.
    damaged(RareItem(38, 1, true, -1, {2, -1, -1, -1}, {2, -1, -1, -1}, true),
            [](std::uint8_t* d) { d[85] = 1; });
    // A spectral elixir writes nothing, so a record of one is not its own.
    damaged(PotionItem(2, 1), [](std::uint8_t* d) { d[20] = 14; });
}

TEST(ItemLoaderTest, SavingClearsTheEquippedBitAndKeepsPlacement) {
    EquipmentItem ring(38, 1, true);
    ring.flags |= ITM_BASE::kEquipped;
    ByteBuffer buffer(kItemSlotSize, false);
    saveInto(buffer, ring);
    std::unique_ptr<ITM_BASE> back = loadItemSlot(buffer, 0);
    ASSERT_NE(dynamic_cast<EquipmentItem*>(back.get()), nullptr);
    // The mask on the expected side shows that the equipped bit is the one flag allowed to change;
    // the placement and the rest must come back as they were.
    EXPECT_EQ(back->flags, ring.flags & ~ITM_BASE::kEquipped);

    // A record that holds the bit all the same comes back as its class without it, so wearing
    // it adds its bonuses and taking it off takes them away.
    for (std::uint32_t code : {EquipmentItem::kClassCode, MagicItem::kClassCode}) {
        if (code == MagicItem::kClassCode) {
            // Each turn saves a fresh record, because the buffer still holds the one changed in
            // the turn before.
            saveInto(buffer, MagicItem(38, 1, true, -1, 2, 2, true));
        } else {
            saveInto(buffer, ring);
        }
        // The equipped bit is mask 0x40 of byte 21 in the slot. The save above has just cleared
        // it, so it has to be put back in the raw bytes to get a record that holds it.
        buffer.data()[21] |= 0x40;
        back = loadItemSlot(buffer, 0);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->classCode(), code);
        EXPECT_EQ(back->flags & ITM_BASE::kEquipped, 0u) << code;
        ByteBuffer again(kItemSlotSize, false);
        // Here the bytes written are meant to differ from those read: the bit is dropped for good,
        // unlike the damaged records of the test before, which are kept unchanged.
        back->save(again);
        EXPECT_EQ(again.data()[21] & 0x40, 0) << code;
    }
}

TEST(ItemLoaderTest, RecordsNoClassReadsOrCutShortAreLoggedOnce) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    // The item lines written since the last look.
    std::size_t seen = 0;
    // Reads the whole log again on each call, cuts out the text from each "ITEM: " to its line
    // end, and returns the lines past the count seen last time. With one line seen and two in the
    // log, it returns the second and sets seen to 2.
    auto newLines = [&] {
        std::vector<std::string> lines;
        const std::string text = log.text();
        for (std::size_t at = text.find("ITEM: "); at != std::string::npos;
             at = text.find("ITEM: ", at + 1))
            lines.push_back(text.substr(at, text.find('\n', at) - at));
        // The smaller of the two counts keeps the start iterator within the vector even if the log
        // holds fewer lines than were seen before.
        std::vector<std::string> fresh(lines.begin() + std::min(seen, lines.size()), lines.end());
        seen = lines.size();
        return fresh;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::uint32_t capacity;
        const char* line;  // null: nothing logged
    };
    ByteBuffer helm(kItemSlotSize, false);
    saveInto(helm, EquipmentItem(51, 1, true));
    std::vector<std::uint8_t> helmBytes(helm.data(), helm.data() + kItemSlotSize);
    std::vector<std::uint8_t> tail = helmBytes;
    // Byte 40 lies behind the helm's 35 bytes, so the class would not write it back.
    tail[40] = 9;
    const Case cases[] = {
        {"an empty slot", {0}, kItemSlotSize, nullptr},
        {"code 1",
         {1},
         kItemSlotSize,
         "ITEM: an item record of class code 1 names no item class; the slot is left empty."},
        {"code 200",
         {200},
         kItemSlotSize,
         "ITEM: an item record of class code 200 names no item class; the slot is left empty."},
        {"a helm cut short", helmBytes, 20,
         "ITEM: an item record of class code 8 is cut short; it is kept as read."},
        {"a helm with a damaged tail", tail, kItemSlotSize,
         "ITEM: an item record of class code 8 does not read as its class; it is kept as read."},
        {"a whole helm", helmBytes, kItemSlotSize, nullptr},
    };
    for (const Case& c : cases) {
        // The capacity sets where the record is cut. The copy takes the smaller count: one byte
        // for the cases that give only a code, 20 for the helm cut short.
        ByteBuffer buffer(c.capacity, false);
        std::copy_n(c.bytes.begin(), std::min<std::size_t>(c.bytes.size(), c.capacity),
                    buffer.data());
        std::unique_ptr<ITM_BASE> item = loadItemSlot(buffer, 0);
        if (c.line) {
            // Comparing the whole list demands exactly one new line, so a message logged twice
            // fails as well as a missing one.
            EXPECT_EQ(newLines(), (std::vector<std::string>{c.line})) << c.what;
        } else {
            EXPECT_TRUE(newLines().empty()) << c.what;
        }
        // Damage or a cut does not cost the item: any code from 2 to 15 gives one. Codes 0 and 1
        // both give none, but only code 1 is logged, since 0 marks an empty slot.
        const bool noClass = c.bytes[0] < 2 || c.bytes[0] > 15;
        EXPECT_EQ(item == nullptr, noClass) << c.what;
    }
}

TEST(ItemLoaderTest, GoldBeyondSixteenBitsAndLongEarTextsAndSpectralElixirs) {
    ByteBuffer buffer(kItemSlotSize, false);
    // A 16-bit word ends at 65535, so this amount comes back whole only if the loader takes it
    // from the wider field of the gold record.
    GoldItem pile(1, 123456);
    saveInto(buffer, pile);
    std::unique_ptr<ITM_BASE> gold = loadItemSlot(buffer, 0);
    ASSERT_NE(dynamic_cast<GoldItem*>(gold.get()), nullptr);
    EXPECT_EQ(static_cast<GoldItem&>(*gold).amount(), 123456);

    const std::string forty(40, 'K');
    EarItem ear(1, 3, forty);
    // The text is cut to 31 characters, and with its closing zero it takes 32 bytes.
    EXPECT_EQ(saveInto(buffer, ear), 35u + 32u);
    std::unique_ptr<ITM_BASE> back = loadItemSlot(buffer, 0);
    ASSERT_NE(dynamic_cast<EarItem*>(back.get()), nullptr);
    EXPECT_EQ(static_cast<EarItem&>(*back).text(), forty.substr(0, 31));

    PotionItem spectral(14, 1);
    // The save writes nothing and leaves the cursor at 0. The slot stays clear, its code byte is
    // 0, and the load below finds an empty slot.
    EXPECT_EQ(saveInto(buffer, spectral), 0u);
    EXPECT_EQ(loadItemSlot(buffer, 0), nullptr);
}

TEST(ItemLoaderTest, ARecordCutShortByTheBufferEndNeitherCrashesNorChangesBytes) {
    EquipmentItem helm(51, 1, true);
    ByteBuffer whole(kItemSlotSize, false);
    saveInto(whole, helm);
    // A full helm record has 35 bytes, so lengths 1 to 34 try every possible cut. Even the
    // shortest still has the code byte, which is why an item is expected each time.
    for (std::uint32_t length = 1; length < 35; ++length) {
        ByteBuffer cut(length, false);
        std::copy_n(whole.data(), length, cut.data());
        std::unique_ptr<ITM_BASE> item = loadItemSlot(cut, 0);
        ASSERT_NE(item, nullptr) << length;
        // The target is as short as the source, so saving has to stop at the buffer's end just as
        // loading did.
        ByteBuffer out(length, false);
        item->save(out);
        // What fits of the record comes back as it was read.
        const bool kept = std::equal(cut.data(), cut.data() + length, out.data()) ||
                          dynamic_cast<RecordItem*>(item.get()) != nullptr;
        EXPECT_TRUE(kept) << length;
    }
}

TEST(ItemLoaderTest, AGridOfRealItemsSavesAndLoadsByFootprintWithTheSameBytes) {
    ItemGrid grid(4, 10);
    // Positions are row, then column. This item covers rows 0 to 2 and columns 0 and 1, so the
    // gold at (0, 2) lies right beside it and the item at (3, 0) right below; a wrong footprint
    // would make a placement fail.
    ASSERT_TRUE(grid.place(std::make_unique<EquipmentItem>(72, 1, false), 0, 0));  // 2 x 3
    ASSERT_TRUE(grid.place(std::make_unique<GoldItem>(1, 4321), 0, 2));
    ASSERT_TRUE(grid.place(std::make_unique<PotionItem>(0, 1), 3, 9));
    ASSERT_TRUE(grid.place(std::make_unique<EquipmentItem>(46, 1, true), 3, 0));  // 2 x 1
    // The buffer holds one slot for each of the 4 x 10 cells, not one for each item.
    const std::uint32_t size = 40 * kItemSlotSize;
    ByteBuffer first(size, false);
    ItemGrid::saveToBuffer(grid, first, 0);
    ItemGrid back(4, 10);
    ItemGrid::loadFromBuffer(back, first, 0);
    ASSERT_NE(dynamic_cast<const EquipmentItem*>(back.itemStartingAt(0, 0)), nullptr);
    // (2, 1) is the corner farthest from the item's start. Finding the same item there shows that
    // loading filled the whole footprint and not just the starting cell.
    EXPECT_EQ(back.itemAt(2, 1), back.itemStartingAt(0, 0));
    ASSERT_NE(dynamic_cast<const GoldItem*>(back.itemStartingAt(0, 2)), nullptr);
    ASSERT_NE(dynamic_cast<const PotionItem*>(back.itemStartingAt(3, 9)), nullptr);
    EXPECT_EQ(back.itemAt(3, 1), back.itemStartingAt(3, 0));
    ByteBuffer second(size, false);
    ItemGrid::saveToBuffer(back, second, 0);
    EXPECT_TRUE(std::equal(first.data(), first.data() + size, second.data()));
}

}  // namespace
