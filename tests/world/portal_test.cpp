/*
 * Checks portals and transition areas from their opening to the level request that using one
 * sends. The tests step a portal by hand with update() and then read its phase, its light, the
 * flag on its cell and what the recording services collected. PortalTest works in the single level
 * and world of EffectFixture, while TownPortalManagerTest adds a second level as the town, so that
 * both ends of a portal pair can be examined. The manager is a singleton whose slots would outlive
 * a test, so its fixture destroys the instance before and after each one.
 */
#include "world/Portal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "world/EffectFixture.h"
#include "world/LevelTransitionTable.h"
#include "world/TownPortalManager.h"
#include "world/TransitionArea.h"

namespace {

using testsupport::EffectFixture;

constexpr TilePoint kPortalCell{8, 9};

// The record is the address of the shared table row, not a copy, which lets a test compare records
// by pointer.
LevelTransition entryOf(int row, TilePoint cell = kPortalCell) {
    LevelTransition t;
    t.record = &transitions::row(row);
    t.x = cell.x;
    t.y = cell.y;
    t.enabled = 1;
    return t;
}

class PortalTest : public EffectFixture {
  protected:
    // A town portal with short rows, kept by the world under the id.
    TownPortal* openTownPortal(std::int32_t id, std::int32_t openingFrames = 4,
                               std::int32_t openFrames = 6) {
        // The table row is 71 whatever the id, so using any portal made here asks for level 0 with
        // arrival id 9.
        auto* portal = new TownPortal(kPortalCell, entryOf(71), id);
        // The row lengths are replaced before the portal is registered, so they already hold at
        // its first update.
        portal->rowFrames[0] = openingFrames;
        portal->rowFrames[1] = openFrames;
        world->registerPortal(id, portal);
        return portal;
    }
};

using Phase = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // state, row, frame
// Packs the values that place a portal in its animation, so that one vector comparison checks a
// whole run and a wrong state, row or frame each shows up.
Phase phaseOf(const Portal& p) {
    return {p.state, p.row, p.frame};
}

// Each update(51) advances one frame. The opening row has 4 frames, but the open state takes over
// where frame 2 (4 - 2) would come. The open row of 6 turns round at frame 4 (6 - 2), runs back to
// 0 and rises again, so 11 updates cover one full swing and the first frame of the next.
TEST_F(PortalTest, PhasesOpenThenSwingOnTheOpenRowThenCloseBackwards) {
    TownPortal* p = openTownPortal(500);
    std::vector<Phase> seen{phaseOf(*p)};
    for (int i = 0; i < 11; ++i) {
        p->update(51);
        seen.push_back(phaseOf(*p));
    }
    // Closing takes effect without an update: the portal jumps from frame 1 of the open row to
    // frame 3 of row 0, the last of its 4. Three updates count down to frame 0, the fourth reaches
    // the closed state and the fifth shows that it stays there.
    world->closePortal(500);
    seen.push_back(phaseOf(*p));
    for (int i = 0; i < 5; ++i) {
        p->update(51);
        seen.push_back(phaseOf(*p));
    }
    const std::vector<Phase> expected{{1, 0, 0},
                                      {1, 0, 1},
                                      {2, 1, 0},
                                      {2, 1, 1},
                                      {2, 1, 2},
                                      {2, 1, 3},
                                      {2, 1, 4},
                                      {2, 1, 3},
                                      {2, 1, 2},
                                      {2, 1, 1},
                                      {2, 1, 0},
                                      {2, 1, 1},
                                      // closing: row 0 backwards from its last frame, then closed
                                      {3, 0, 3},
                                      {3, 0, 2},
                                      {3, 0, 1},
                                      {3, 0, 0},
                                      {4, 0, 0},
                                      {4, 0, 0}};
    EXPECT_EQ(seen, expected);
    // One entry for the whole run: neither the open swing nor the closing adds a sound.
    EXPECT_EQ(services.sounds, (std::vector<std::int32_t>{Portal::kOpeningSound}));
    // The opening sound stays loaded for the next portal.
    EXPECT_EQ(services.keptSounds, services.sounds);
}

// Before the portal is open, a label request must leave the caller's string alone, which the
// preset text proves, and use() must return false without sending a request.
TEST_F(PortalTest, OnlyAnOpenPortalIsPickedUsedAndLabelled) {
    services.heroId = 500;
    services.heroName = "ALDRIC";
    TownPortal* p = openTownPortal(500);
    std::string line = "untouched";
    p->labelLine(0, line);
    EXPECT_EQ(line, "untouched");
    EXPECT_EQ(p->labelLineCount(), 0);
    EXPECT_EQ(p->entityRef(), kNoEntityRef);
    EXPECT_FALSE(p->hitTest(p->pixelX, p->pixelY - 40));
    EXPECT_FALSE(p->use(500));
    EXPECT_TRUE(services.levelRequests.empty());

    while (p->state != Portal::kOpen) p->update(51);
    EXPECT_EQ(p->labelLineCount(), 2);
    p->labelLine(0, line);
    EXPECT_EQ(line, "TOWN PORTAL");
    p->labelLine(1, line);
    EXPECT_EQ(line, "FROM ALDRIC");
    EXPECT_EQ(p->entityRef(), (EntityRef{kPortalKind, p->entityId, false}));
    EXPECT_TRUE(p->hitTest(p->pixelX, p->pixelY - 40));
    // The hit area is narrower than 24 pixels to the right of the centre, at the same height where
    // the centre itself is hit.
    EXPECT_FALSE(p->hitTest(p->pixelX + 24, p->pixelY - 40));
    EXPECT_EQ(p->anchorY(), p->pixelY - 38);

    ASSERT_TRUE(p->use(500));
    ASSERT_EQ(services.levelRequests.size(), 1u);
    const LevelRequest& r = services.levelRequests[0];
    EXPECT_EQ(r.delayMs, 1000);
    EXPECT_EQ(r.level, 0);
    EXPECT_EQ(r.arrivalId, 9);
    EXPECT_EQ(r.arrivalKind, Portal::kTownPortalType);

    // The opener's name is looked up by portal id. 77 is not the hero's id, so the label falls
    // back to NA.
    TownPortal* other = openTownPortal(77);
    while (other->state != Portal::kOpen) other->update(51);
    other->labelLine(1, line);
    EXPECT_EQ(line, "FROM NA");
}

TEST_F(PortalTest, ADungeonPortalShinesBlueFrom1To20WhileOpeningTheTownOneNot) {
    // The opening row is stretched to 30 frames so that the radius has time to climb to 20 before
    // the portal is open.
    TownPortal* p = openTownPortal(500, 30, 6);
    ASSERT_TRUE(p->hasLight());
    EXPECT_EQ(p->light->colour, (LightColour{0, 0, 1}));
    EXPECT_EQ(p->lightRadius(), 1);
    std::vector<std::int32_t> radii;
    while (p->state == Portal::kOpening) {
        p->update(51);
        // Read after the update, so the first value is already 2 and the last belongs to the
        // update that ended the opening.
        radii.push_back(p->lightRadius());
    }
    EXPECT_EQ(radii.front(), 2);
    EXPECT_EQ(radii.back(), 20);
    EXPECT_EQ(p->light->radius(), 20);
    for (int i = 0; i < 10; ++i) p->update(51);
    EXPECT_EQ(p->lightRadius(), 20);
    world->deletePortal(500);

    // The level number decides about the light when the portal is made: the same level renumbered
    // 0 counts as the town.
    level->number = 0;
    TownPortal* town = openTownPortal(501);
    EXPECT_FALSE(town->hasLight());
    EXPECT_FALSE(town->shines);
}

// Every moving slot is taken beforehand, so the portal gets no light. Deleting it must then leave
// all slots as they were, since none of them was its own.
TEST_F(PortalTest, APortalWithoutAFreeMovingSlotStillOpensAndWorks) {
    LightSource dummy;
    for (std::int32_t s = 0; s < LightManager::kMovingSlots; ++s) {
        level->lights()->setMovingLight(s, &dummy);
    }
    TownPortal* p = openTownPortal(500);
    EXPECT_FALSE(p->hasLight());
    while (p->state != Portal::kOpen) p->update(51);
    EXPECT_TRUE(p->use(500));
    world->deletePortal(500);
    for (std::int32_t s = 0; s < LightManager::kMovingSlots; ++s) {
        EXPECT_EQ(level->lights()->movingLight(s), &dummy);
        // The dummy is a local that dies before the fixture's level does, so no slot may keep
        // pointing to it.
        level->lights()->setMovingLight(s, nullptr);
    }
}

// Deleting a portal gives back its light and clears flag 0x20 only when it set it itself.
TEST_F(PortalTest, DeletingAPortalClearsOnlyTheCellFlagItSet) {
    TileCell* c = level->grid().cellAt(kPortalCell);
    openTownPortal(500);
    EXPECT_NE(c->flags & 0x20u, 0u);
    // Copied before the deletion, because the portal can no longer be looked up in the world
    // afterwards.
    const std::int32_t slot = world->portals().at(500)->lightSlot;
    ASSERT_GE(slot, 0);
    world->deletePortal(500);
    EXPECT_EQ(c->flags & 0x20u, 0u);
    EXPECT_EQ(level->lights()->movingLight(slot), nullptr);

    c->flags |= 0x20;  // something standing there
    openTownPortal(501);
    world->deletePortal(501);
    EXPECT_NE(c->flags & 0x20u, 0u);
}

// The ids from -6 to -1 each have their own table row, in no regular order, and the ids just
// outside, -7 and 0, must fail without adding a portal.
TEST_F(PortalTest, LevelPortalIdsOpenTheirRowsAndOthersNothing) {
    const struct {
        std::int32_t id;
        int row;
    } cases[] = {{-6, 68}, {-5, 67}, {-4, 19}, {-3, 18}, {-2, 70}, {-1, 69}};
    for (const auto& c : cases) {
        ASSERT_TRUE(openLevelPortal(c.id, *level, kPortalCell)) << c.id;
        Portal* p = world->portals().at(c.id);
        EXPECT_EQ(p->entry.record, &transitions::row(c.row)) << c.id;
        EXPECT_EQ(p->type, Portal::kLevelPortalType);
        EXPECT_EQ(p->marker, 1);
        EXPECT_EQ(p->graphicKind, 26);
        EXPECT_EQ(p->state, Portal::kOpening);
        EXPECT_EQ(p->light->colour, (LightColour{1, 0, 0}));
    }
    EXPECT_EQ(world->portals().size(), 6u);
    EXPECT_FALSE(openLevelPortal(-7, *level, kPortalCell));
    EXPECT_FALSE(openLevelPortal(0, *level, kPortalCell));
    EXPECT_EQ(world->portals().size(), 6u);

    Portal* butcher = world->portals().at(-3);
    // A shorter opening row only saves updates. The portal's row 18 is the one that leads to level
    // 22.
    butcher->rowFrames[0] = 3;
    while (butcher->state != Portal::kOpen) butcher->update(51);
    std::string line;
    butcher->labelLine(0, line);
    EXPECT_EQ(line, "PORTAL TO");
    butcher->labelLine(1, line);
    EXPECT_EQ(line, "BUTCHER'S CHAMBER");
    ASSERT_TRUE(butcher->use(1));
    EXPECT_EQ(services.levelRequests.back().level, 22);
    EXPECT_EQ(services.levelRequests.back().arrivalKind, Portal::kLevelPortalType);
}

// Portal -3 takes its cell from transition entry 26 of the services, hence (12, 13) and not the
// default cell.
TEST_F(PortalTest, TheWorldOpensQuestPortalsAtTheirTransitionsAndOnQuestTiles) {
    services.transitionEntries[26] = entryOf(18, {12, 13});
    services.transitionEntries[29] = entryOf(67, {4, 5});
    EXPECT_FALSE(world->openPortal(0));
    EXPECT_FALSE(world->openPortal(-7));
    ASSERT_TRUE(world->openPortal(-3));
    EXPECT_EQ(world->portals().at(-3)->cell(), (TilePoint{12, 13}));

    // A tile counts only together with its level: 170 lies between the two tiles accepted on level
    // 2, yet opens nothing on levels 15 and 3.
    const struct {
        std::int32_t levelNumber;
        std::uint16_t tile;
        bool opens;
        std::int32_t id;
    } cases[] = {{2, 166, true, -3}, {2, 174, true, -3},  {2, 175, false, 0}, {15, 84, true, -5},
                 {15, 87, true, -5}, {15, 170, false, 0}, {3, 170, false, 0}};
    for (const auto& c : cases) {
        // Both ids are removed in every round, also when not present, so that the size check below
        // counts just the portal of this round.
        world->deletePortal(-3);
        world->deletePortal(-5);
        level->number = c.levelNumber;
        level->grid().cellAt(kPortalCell)->tile = c.tile;
        EXPECT_EQ(world->openPortalOnQuestTile(kPortalCell), c.opens)
            << c.levelNumber << " " << c.tile;
        EXPECT_EQ(world->portals().size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(world->portals().count(c.id), 1u);
        }
    }
}

TEST_F(PortalTest, TransitionAreasAskForTheirLevelOnlyWhileEnabled) {
    const struct {
        int row;
        std::int32_t level, arrival, extra;
    } cases[] = {{7, 1, 3, 1}, {9, 2, 0, 0}, {41, 0, 25, 0}};
    // The area is handed to the world and not deleted here. A disabled area must refuse and send
    // nothing; once enabled, the same object sends one request filled from its table row, with
    // arrival kind 0 and a delay of 1000 ms.
    for (const auto& c : cases) {
        auto* area = new TransitionArea;
        area->record = &transitions::row(c.row);
        area->location = kPortalCell;
        world->addTransitionArea(area);
        area->enabled = false;
        services.levelRequests.clear();
        EXPECT_FALSE(area->use());
        EXPECT_TRUE(services.levelRequests.empty());
        area->enabled = true;
        ASSERT_TRUE(area->use());
        ASSERT_EQ(services.levelRequests.size(), 1u);
        const LevelRequest& r = services.levelRequests[0];
        EXPECT_EQ(std::make_tuple(r.level, r.arrivalId, r.extra, r.arrivalKind, r.delayMs),
                  std::make_tuple(c.level, c.arrival, c.extra, 0, 1000))
            << c.row;
        std::string name;
        area->displayName(name);
        EXPECT_EQ(name, transitions::row(c.row).label);
        EXPECT_EQ(area->labelHeight(), 24);
    }
}

// Label and anchor share one point, 32 right of the box's left edge and 17 above its top. For cell
// (4, 2) the box starts at (32 * (2 - 4) - 32, 16 * 6) = (-96, 96), which gives (-64, 79).
TEST_F(PortalTest, TransitionAreasStandWhereTheirLabelsStand) {
    // (sx, sy): the cell's screen box, left 32 (y - x) - 32 and top 16 (x + y).
    const struct {
        TilePoint cell;
        std::int32_t sx, sy;
    } cases[] = {{{0, 0}, -32, 0}, {{4, 2}, -96, 96}, {kPortalCell, 0, 272}};
    for (const auto& c : cases) {
        auto* area = new TransitionArea;
        area->location = c.cell;
        world->addTransitionArea(area);
        SCOPED_TRACE(std::to_string(c.cell.x) + "," + std::to_string(c.cell.y));
        EXPECT_EQ(std::make_pair(area->screenX(), area->screenY()),
                  std::make_pair(c.sx + 32, c.sy - 17));
        EXPECT_EQ(std::make_pair(area->anchorX(), area->anchorY()),
                  std::make_pair(c.sx + 32, c.sy - 17));
    }
}

class TownPortalManagerTest : public PortalTest {
  protected:
    // The order matters: the old manager goes first, and the town's entries are filled before
    // bindTown, which reads the slots' town cells from them. Slot k gets transition id 9 + k,
    // table row 71 + k and cell (2 + k, 3).
    void SetUp() override {
        PortalTest::SetUp();
        TownPortalManager::destroyInstance();
        town = std::make_unique<Level>(testsupport::makeGrid(testsupport::floorMap(10, 10)));
        town->number = 0;
        town->createLightAndSight();
        townWorld = &town->createWorld(&townServices, &factory);
        for (std::int32_t k = 0; k < 4; ++k) {
            townServices.transitionEntries[9 + k] =
                entryOf(71 + k, {static_cast<std::uint16_t>(2 + k), 3});
        }
        // The town-side portal must lead back to this number, so it differs from the town's 0.
        level->number = 5;
        TownPortalManager::instance().bindTown(*town);
    }
    void TearDown() override {
        // The manager was bound to the town, so it is destroyed while the town still exists.
        TownPortalManager::destroyInstance();
        townWorld = nullptr;
        town.reset();
        PortalTest::TearDown();
    }

    // Declared before the town because members are destroyed in reverse order, and the town's
    // world was given a pointer to these services.
    testsupport::RecordingServices townServices;
    std::unique_ptr<Level> town;
    World* townWorld = nullptr;
};

// One call puts a portal with the same id in both worlds. The way back needs an arrival point, so
// the dungeon's services gain entry 9 at the portal's cell, matching the arrival id in the town
// portal's record.
TEST_F(TownPortalManagerTest, OpeningMakesTwinPortalsAndTheWayBack) {
    TownPortalManager& m = TownPortalManager::instance();
    ASSERT_TRUE(m.open(500, *level, kPortalCell));
    const TownPortalManager::Slot& s = m.slot(0);
    EXPECT_TRUE(s.inUse);
    EXPECT_EQ(s.portalId, 500);
    EXPECT_EQ(s.townCell, (TilePoint{2, 3}));

    Portal* inTown = townWorld->portals().at(500);
    Portal* inDungeon = world->portals().at(500);
    EXPECT_EQ(inTown->cell(), (TilePoint{2, 3}));
    EXPECT_EQ(inDungeon->cell(), kPortalCell);
    EXPECT_EQ(inTown->type, Portal::kTownPortalType);
    EXPECT_FALSE(inTown->hasLight());
    EXPECT_TRUE(inDungeon->hasLight());
    // The dungeon portal leads to the town, the town portal back to level 5.
    EXPECT_STREQ(inDungeon->entry.record->label, "PORTAL 1");
    EXPECT_EQ(inDungeon->entry.record->targetLevel, 0);
    EXPECT_EQ(inTown->entry.record->targetLevel, 5);
    EXPECT_EQ(inTown->entry.record->id, 9);
    EXPECT_EQ(inTown->entry.record->arrivalId, 9);
    ASSERT_EQ(services.transitionEntries.count(9), 1u);
    EXPECT_EQ(services.transitionEntries[9].x, kPortalCell.x);

    // Closing treats the ends differently: the town portal is gone at once, while the dungeon one
    // stays registered to play its closing. The return entry is withdrawn too, and a second close
    // finds no slot and fails.
    ASSERT_TRUE(m.close(500));
    EXPECT_FALSE(m.slot(0).inUse);
    EXPECT_EQ(m.slot(0).portalId, -1);
    EXPECT_EQ(townWorld->portals().count(500), 0u);
    EXPECT_EQ(world->portals().at(500)->state, Portal::kClosing);
    EXPECT_EQ(services.transitionEntries.count(9), 0u);
    EXPECT_FALSE(m.close(500));
}

// Opening again under a known id moves the dungeon portal instead of taking a second slot. With
// 500 to 503 all four slots are full, so 504 must fail and leave no half-made pair in either
// world.
TEST_F(TownPortalManagerTest, TheSameIdReusesItsSlotAndAFifthIdFails) {
    TownPortalManager& m = TownPortalManager::instance();
    ASSERT_TRUE(m.open(500, *level, kPortalCell));
    ASSERT_TRUE(m.open(500, *level, {11, 11}));
    EXPECT_EQ(m.slot(0).portalId, 500);
    EXPECT_FALSE(m.slot(1).inUse);
    EXPECT_EQ(world->portals().size(), 1u);
    EXPECT_EQ(world->portals().at(500)->cell(), (TilePoint{11, 11}));
    EXPECT_EQ(townWorld->portals().size(), 1u);

    for (std::int32_t id : {501, 502, 503}) ASSERT_TRUE(m.open(id, *level, kPortalCell));
    for (std::int32_t k = 0; k < 4; ++k) EXPECT_EQ(m.slot(k).transitionId, 9 + k);
    EXPECT_EQ(m.slot(3).portalId, 503);
    EXPECT_FALSE(m.open(504, *level, kPortalCell));
    EXPECT_EQ(world->portals().count(504), 0u);
    EXPECT_EQ(townWorld->portals().count(504), 0u);

    // Closing 501 frees slot 1, and 504 inherits that slot's fixed town cell, (2 + 1, 3).
    ASSERT_TRUE(m.close(501));
    ASSERT_TRUE(m.open(504, *level, kPortalCell));
    EXPECT_EQ(m.slot(1).portalId, 504);
    EXPECT_EQ(townWorld->portals().at(504)->cell(), (TilePoint{3, 3}));
}

TEST_F(TownPortalManagerTest, ATownWithoutThePortalTransitionsUsesTheDefaultCell) {
    // Binding again after the entries are cleared makes the slots fall back to cell (0, 0). The
    // labels survive because they come from the transition table, not from the services.
    townServices.transitionEntries.clear();
    TownPortalManager::instance().bindTown(*town);
    for (std::int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(TownPortalManager::instance().slot(k).townCell, (TilePoint{0, 0}));
        EXPECT_STREQ(TownPortalManager::instance().slot(k).townSide.label,
                     transitions::row(71 + k).label);
    }
}

}  // namespace
