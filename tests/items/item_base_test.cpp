// The item base class: placement and ids, footprints, repairs and recharges with their prices,
// wear, and the item on the map (drop animation, landing, hit box, entity answers).
#include <gtest/gtest.h>

#include <ctime>
#include <set>

#include "BaseItemIds.h"
#include "ItemDoubles.h"
#include "common/ByteBuffer.h"
#include "common/Random.h"
#include "items/ItemBase.h"
#include "items/ItemServices.h"
#include "items/ItemIdentityStamp.h"

namespace {

using itemtest::RecordingServices;

// A plain item of a base, worth what the test says.
class PlainItem : public ITM_BASE {
  public:
    // The placement is passed on as a plain number; the base class turns it into one of the
    // placement flags.
    PlainItem(std::int32_t base, std::int32_t placement) : ITM_BASE(base, placement) {}
    // Reads just what saveBasePart() wrote. The class code byte in front must have been passed
    // already, so the buffer's cursor stands at 1 for a record that starts at 0.
    explicit PlainItem(ByteBuffer& buffer) : ITM_BASE(buffer) {}
    // Must equal the first byte written by save().
    std::uint8_t classCode() const override { return 8; }
    // The class code comes first and the base part after it; the reading constructor relies on
    // this order.
    void save(ByteBuffer& buffer) const override {
        buffer.writeByte(8);
        saveBasePart(buffer);
    }
    // The base class asks this for its prices, so a test sets the worth to steer repairCost().
    std::int32_t value() const override { return worth; }
    using ITM_BASE::stampNow;

    std::int32_t worth = 100;
};

using namespace baseitem;

TEST(ItemBaseTest, PlacementsOtherThanCarriedOrDroppingLieOnTheGround) {
    // 0x1 is carried, 0x2 on the ground and 0x4 dropping, while 0x8 is set whatever the placement.
    // The unknown number 7 falls to the ground like 0, 2 and 3.
    const std::pair<int, std::uint32_t> cases[] = {{0, 0x2 | 0x8}, {1, 0x1 | 0x8}, {2, 0x2 | 0x8},
                                                   {3, 0x2 | 0x8}, {4, 0x4 | 0x8}, {7, 0x2 | 0x8}};
    for (const auto& c : cases) EXPECT_EQ(PlainItem(kCap, c.first).flags, c.second) << c.first;
}

TEST(ItemBaseTest, EveryItemMadeOrReadTakesTheNextEntityId) {
    PlainItem first(kCap, 1);
    PlainItem second(kCap, 1);
    // The ids are compared with each other and not with fixed numbers, because the counter is
    // shared by the items made earlier in the process.
    EXPECT_EQ(second.entityId, first.entityId + 1);
    // The stamp is taken before saving so that the record carries one to compare after loading.
    first.stampNow();
    ByteBuffer buffer(96, false);
    first.save(buffer);
    // Passes the class code byte, which the constructor does not read.
    buffer.setCursor(1);
    PlainItem loaded(buffer);
    // Loading takes a fresh entity id, but the stamp comes from the record and still names the
    // first item's id. The two therefore differ for a loaded item.
    EXPECT_EQ(loaded.entityId, second.entityId + 1);
    EXPECT_EQ(loaded.stamp, first.stamp);
    EXPECT_EQ(loaded.stamp.entityId, static_cast<std::uint32_t>(first.entityId));
    EXPECT_EQ(loaded.entityRef(), (EntityRef{kItemKind, loaded.entityId, false}));
}

TEST(ItemBaseTest, TheStampTakesTheLocalTimeAndIsSavedByteByByte) {
    // The clock is read before and after the stamp is made, so a second, minute, hour or day that
    // turns over in between still matches one of the two readings.
    std::time_t now = std::time(nullptr);
    std::tm before{};
    localtime_r(&now, &before);
    const ItemIdentityStamp made = stampOfNow(77);
    now = std::time(nullptr);
    std::tm after{};
    localtime_r(&now, &after);
    EXPECT_EQ(made.entityId, 77u);
    EXPECT_TRUE(made.hours == before.tm_hour || made.hours == after.tm_hour);
    EXPECT_TRUE(made.minutes == before.tm_min || made.minutes == after.tm_min);
    EXPECT_TRUE(made.seconds == before.tm_sec || made.seconds == after.tm_sec);
    EXPECT_TRUE(made.dayOfYear == before.tm_yday || made.dayOfYear == after.tm_yday);
    EXPECT_EQ(made.yearsSince1900, after.tm_year);
    // A moment whose local fields all differ (in any time zone one of these steps finds one),
    // so that no two of them can change places unseen.
    std::time_t moment = 1700000000 + 7 * 3600 + 14 * 60 + 23;
    std::tm local{};
    // Each step adds one hour, one minute and one second, which moves all three clock fields
    // together. A set of five members means that no two fields are equal.
    for (int step = 0; step < 50; ++step, moment += 3600 + 60 + 1) {
        localtime_r(&moment, &local);
        const std::set<int> fields = {local.tm_sec, local.tm_min, local.tm_hour, local.tm_yday,
                                      local.tm_year};
        // Leaving by break skips the step of the loop, so moment still belongs to the fields in
        // local when both are used below.
        if (fields.size() == 5u) break;
    }
    // The loop can also run out after 50 steps, so the condition is asserted again before anything
    // rests on it.
    ASSERT_EQ(
        (std::set<int>{local.tm_sec, local.tm_min, local.tm_hour, local.tm_yday, local.tm_year}
             .size()),
        5u);
    const ItemIdentityStamp fixed = stampOfTime(78, moment);
    EXPECT_EQ(fixed.entityId, 78u);
    EXPECT_EQ(fixed.seconds, local.tm_sec);
    EXPECT_EQ(fixed.minutes, local.tm_min);
    EXPECT_EQ(fixed.hours, local.tm_hour);
    EXPECT_EQ(fixed.dayOfYear, local.tm_yday);
    EXPECT_EQ(fixed.yearsSince1900, local.tm_year);

    ItemIdentityStamp stamp;
    // Each field gets a value of its own, so a swapped pair shows up in the bytes. The two 16-bit
    // fields have unequal halves, which also shows their byte order.
    stamp.seconds = 1;
    stamp.minutes = 2;
    stamp.hours = 3;
    stamp.dayOfYear = 0x0104;
    stamp.yearsSince1900 = 0x0105;
    stamp.entityId = 0x06060606;
    stamp.reserved1 = 0x07070707;
    stamp.reserved2 = 0x08080808;
    ByteBuffer buffer(19, false);
    writeIdentityStamp(buffer, stamp);
    // Read in order: reserved2, reserved1 and entityId with four bytes each, the year 0x0105 low
    // byte first, the seconds, the day 0x0104 low byte first, the hours and the minutes. That
    // makes 12 + 2 + 1 + 2 + 1 + 1 = 19 bytes.
    const std::uint8_t expected[19] = {8, 8, 8, 8, 7, 7, 7, 7, 6, 6, 6, 6, 5, 1, 1, 4, 1, 3, 2};
    for (int i = 0; i < 19; ++i) EXPECT_EQ(buffer.data()[i], expected[i]) << "byte " << i;
    buffer.setCursor(0);
    EXPECT_EQ(readIdentityStamp(buffer), stamp);
}

TEST(ItemBaseTest, FootprintsFollowTheSizeClass) {
    struct Case {
        std::int32_t base;
        int width, height;
    };
    // Size classes 0 (ring), 1 (dagger), 2 (club), 3 (cap), 4 (rags), 5 (sash).
    const Case cases[] = {{38, 1, 1},   {kDagger, 1, 2},   {kClub, 1, 3},
                          {kCap, 2, 2}, {kRagsBase, 2, 3}, {kSash, 2, 1}};
    for (const Case& c : cases) {
        PlainItem item(c.base, 1);
        EXPECT_EQ(item.gridWidth(), c.width) << c.base;
        EXPECT_EQ(item.gridHeight(), c.height) << c.base;
        // The footprint answers must agree with the grid size: columns are the width and rows the
        // height.
        EXPECT_EQ(item.footprintColumns(), c.width);
        EXPECT_EQ(item.footprintRows(), c.height);
    }
}

TEST(ItemBaseTest, RepairCostsAShareOfTheValueAndAtLeastOne) {
    struct Case {
        bool durable;
        std::int32_t durability, maximum, worth, cost;
    };
    // The costs fit fifteen hundredths of the value times the missing share: 30 of 40 missing at
    // worth 100 gives 11.25, cut to 11, and all of it missing at 1000 gives 150. A full item, one
    // without durability and one with a maximum of 0 all cost the least price of 1.
    const Case cases[] = {{true, 10, 40, 100, 11},
                          {true, 40, 40, 100, 1},
                          {false, 0, 0, 100, 1},
                          {true, 0, 40, 1000, 150},
                          {true, 0, 0, 1000, 1}};
    for (const Case& c : cases) {
        PlainItem item(kCap, 1);
        if (c.durable) item.flags |= ITM_BASE::kHasDurability;
        item.durability = c.durability;
        item.maxDurability = c.maximum;
        item.worth = c.worth;
        EXPECT_EQ(item.repairCost(), c.cost) << c.durability << "/" << c.maximum;
    }
}

TEST(ItemBaseTest, WearLeavesBrokenAndEverlastingItemsAlone) {
    // Wear takes one point from 1 to 254. 0 and below counts as broken and 255 and above as
    // everlasting, so both ends stay unchanged.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0},     {1, 0},     {254, 253},
                                                           {255, 255}, {300, 300}, {-3, -3}};
    for (const auto& c : cases) {
        PlainItem item(kCap, 1);
        item.flags |= ITM_BASE::kHasDurability;
        item.durability = c.first;
        item.wearDurability();
        EXPECT_EQ(item.durability, c.second) << c.first;
    }
    // Without the durability flag the number is left alone, although 10 lies inside the range that
    // wears.
    PlainItem plain(kCap, 1);
    plain.durability = 10;
    plain.wearDurability();
    EXPECT_EQ(plain.durability, 10);
}

TEST(ItemBaseTest, FullRepairAndRechargeAnswerWhetherAnythingChanged) {
    // No durability or charge flag is set here, so the full repair and the full recharge go by the
    // numbers alone.
    PlainItem item(kCap, 1);
    item.maxDurability = 20;
    item.durability = 5;
    EXPECT_TRUE(item.repairFully());
    EXPECT_EQ(item.durability, 20);
    // The item is already full, so the second call reports no change.
    EXPECT_FALSE(item.repairFully());
    item.maxCharges = 8;
    EXPECT_TRUE(item.rechargeFully());
    EXPECT_EQ(item.charges, 8);
    EXPECT_FALSE(item.rechargeFully());
}

TEST(ItemBaseTest, RepairWithLossCostsMaximumAndEndsForEverySkill) {
    // Skills of zero and below are included because the repair goes in steps until the item is
    // full, and it must still come to an end when the skill adds little or nothing.
    for (std::int32_t skill : {-5, 0, 1, 3, 20}) {
        // Seeding inside the loop gives each skill the same draws, whatever the skills before it
        // used up.
        crt::srand(3);
        PlainItem item(kCap, 1);
        item.flags |= ITM_BASE::kHasDurability;
        item.maxDurability = 12;
        item.durability = 2;
        EXPECT_TRUE(item.repairWithLoss(skill)) << skill;
        EXPECT_EQ(item.durability, item.maxDurability);
        // The repair must cost some of the maximum, yet leave at least 1 of it, and the item ends
        // full at the lowered maximum.
        EXPECT_LT(item.maxDurability, 12);
        EXPECT_GE(item.maxDurability, 1);
        EXPECT_FALSE(item.repairWithLoss(skill));
    }
    // Skill 10 on 40: each step costs 40 / 19 = 2 of the maximum and repairs 10 + step - 1.
    crt::ScriptedDraws draws({0, 0});
    PlainItem item(kCap, 1);
    item.flags |= ITM_BASE::kHasDurability;
    item.maxDurability = 40;
    item.durability = 20;
    EXPECT_TRUE(item.repairWithLoss(10));
    // Two steps are needed: the maximum goes 40, 38, 36, while durability goes from 20 to 30 and
    // then to 41, which is held to the maximum of 36.
    EXPECT_EQ(item.maxDurability, 36);
    EXPECT_EQ(item.durability, 36);
}

TEST(ItemBaseTest, RechargeWithLossTakesOneChargeOffThePerPass) {
    RecordingServices services;
    ItemSpellFacts spell;
    spell.bookLevel = 2;
    // The item finds these facts through its spellOrAmount, so the key here must match the 5 set
    // on it below.
    services.spells[5] = spell;
    PlainItem item(kCap, 1);
    item.flags |= ITM_BASE::kHasCharges;
    item.spellOrAmount = 5;
    item.maxCharges = 10;
    item.charges = 0;
    // Skill 8 over book level 2: steps of 1 to 4; draw 2 gives 3 a pass: three passes.
    crt::ScriptedDraws draws({2});
    EXPECT_TRUE(item.rechargeWithLoss(8));
    // The charges go 3, 6, 9 while the maximum goes 9, 8, 7. The third pass overshoots and is held
    // to 7.
    EXPECT_EQ(item.maxCharges, 7);
    EXPECT_EQ(item.charges, 7);
    EXPECT_FALSE(item.rechargeWithLoss(8));
    // A skill below the book level recharges nothing but still ends.
    item.charges = 2;
    // With no charge gained, each pass still lowers the maximum, so it falls from 7 until it meets
    // the 2 charges. The answer is true because the maximum changed.
    EXPECT_TRUE(item.rechargeWithLoss(1));
    EXPECT_EQ(item.maxCharges, 2);
    EXPECT_EQ(item.charges, 2);
}

TEST(ItemBaseTest, ADroppedItemAnimatesLandsAndOnlyThenIsHit) {
    RecordingServices services;
    PlainItem amulet(kAmulet, 1);
    amulet.placeOnGround({4, 5}, 100, 200);
    EXPECT_EQ(amulet.flags & ITM_BASE::kPlacementBits, ITM_BASE::kOnGround);
    EXPECT_EQ(amulet.cell(), (TilePoint{4, 5}));
    EXPECT_EQ(amulet.drawLayer(), 0);
    // The hit box is 28 wide and high around the point given to placeOnGround(): -14 still belongs
    // to it and +13 is the last place inside, so +14 and -15 miss.
    EXPECT_TRUE(amulet.hitTest(100 - 14, 200 - 14));
    EXPECT_TRUE(amulet.hitTest(100 + 13, 200 + 13));
    EXPECT_FALSE(amulet.hitTest(100 + 14, 200));
    EXPECT_FALSE(amulet.hitTest(100, 200 - 15));

    amulet.groundFrameCount = 3;
    amulet.startDrop();
    EXPECT_EQ(services.dropSounds, std::vector<int>{44});
    // While it drops, the item is drawn on layer 3 instead of 0 and cannot be hit, even at its
    // centre.
    EXPECT_EQ(amulet.drawLayer(), 3);
    EXPECT_FALSE(amulet.hitTest(100, 200));
    // A frame lasts 33: after 32 the picture is still the first, and the 1 that follows completes
    // the frame, so the time left over is kept between calls.
    amulet.advanceDrop(32);
    EXPECT_EQ(amulet.groundFrame, 0);
    amulet.advanceDrop(1);
    amulet.advanceDrop(33);
    EXPECT_EQ(amulet.groundFrame, 2);
    EXPECT_TRUE(services.flipSounds.empty());
    // The picture already shows frame 2, the last of three, so this step lands the item instead of
    // moving on: the frame stays and the landing sound comes now.
    amulet.advanceDrop(33);
    EXPECT_EQ(amulet.flags & ITM_BASE::kPlacementBits, ITM_BASE::kOnGround);
    EXPECT_EQ(amulet.groundFrame, 2);
    // The amulet's kind makes its sound on landing; others land silently.
    EXPECT_EQ(services.flipSounds, std::vector<int>{44});
    // Placement 4 starts the item as dropping without startDrop(). With one frame, a single
    // advance of 40 is enough to land it.
    PlainItem cap(kCap, 4);
    cap.groundFrameCount = 1;
    cap.advanceDrop(40);
    EXPECT_TRUE(cap.flags & ITM_BASE::kOnGround);
    // The count is still the amulet's one sound, which shows the cap's silence.
    EXPECT_EQ(services.flipSounds.size(), 1u);

    amulet.setCarried();
    EXPECT_EQ(amulet.flags & ITM_BASE::kPlacementBits, ITM_BASE::kCarried);
    // A carried item keeps its old place on the map but must not answer there.
    EXPECT_FALSE(amulet.hitTest(100, 200));
}

TEST(ItemBaseTest, ALyingItemPutBackOnTheGroundShowsItsLastFrame) {
    // The silent services load no graphics, whatever services a game left in the process.
    ItemServices::install(nullptr);
    PlainItem item(kCap, 2);
    item.groundFrameCount = 5;
    item.placeOnGround({1, 1}, 0, 0);
    // The item was already lying, so it shows frame 5 - 1 = 4 at once. The carried one below had
    // the same count and starts at frame 0, so the placement before the call decides.
    EXPECT_EQ(item.groundFrame, 4);
    // A cap's kind draws from its frame points, a healing potion's from a sheet.
    EXPECT_EQ(item.textureKind(), 0);
    PlainItem potion(0, 2);
    potion.placeOnGround({1, 1}, 0, 0);
    EXPECT_EQ(potion.textureKind(), 2);
    PlainItem carried(kCap, 1);
    carried.groundFrameCount = 5;
    carried.placeOnGround({1, 1}, 0, 0);
    EXPECT_EQ(carried.groundFrame, 0);
}

TEST(ItemBaseTest, BaseAnswersOfTheEntityAndTheItemOperations) {
    // PlainItem overrides none of the answers asked here, so they are the base class's own
    // defaults.
    PlainItem item(kRingMail, 1);
    EXPECT_EQ(item.labelHeight(), 32);
    EXPECT_EQ(item.colourMixId(), 109);
    EXPECT_EQ(item.colourVariantId(), -1);
    EXPECT_EQ(item.labelKind(), 0);
    std::string name = "unchanged";
    item.displayName(name);
    EXPECT_EQ(name, "");
    // The old line must be gone afterwards: describe() empties the list before it adds its three
    // lines.
    ItemInfoLines lines{{"old", 1, 1}};
    item.describe(lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "ITM_BASE CLASS");
    EXPECT_EQ(lines[0].lineId, -21);
    std::string speed;
    EXPECT_TRUE(item.attackSpeedLine(speed));
    EXPECT_EQ(speed, "N/A");
    EXPECT_EQ(item.stackCode(), -1);
    EXPECT_EQ(item.splitStack(5, 0), nullptr);
    // An item is made identified, so identify() has nothing to change until the flag is cleared.
    EXPECT_FALSE(item.identify());
    item.flags &= ~ITM_BASE::kIdentified;
    EXPECT_TRUE(item.identify());
    EXPECT_EQ(item.strengthRequirement(), 34);
    // This switch is shared by all items and outlives the test, so it is put back below; left on,
    // it would turn later requirement checks to 0.
    requirementsSuspended = true;
    EXPECT_EQ(item.strengthRequirement(), 0);
    requirementsSuspended = false;
}

}  // namespace
