// An open town portal's name box as the sprite drawing writes it: "TOWN PORTAL" over "FROM" and
// the name of the hero who opened it, one label line apart; nothing while it is still opening.
#include <gtest/gtest.h>

#include "common/EntityId.h"
#include "render/MapLabels.h"
#include "render/SceneDoubles.h"
#include "render/SpriteDoubles.h"
#include "render/SpriteDrawing.h"
#include "render/TypeRenderers.h"
#include "world/EffectFixture.h"
#include "world/LevelTransitionTable.h"
#include "world/Portal.h"

namespace {

class PortalLabelTest : public testsupport::EffectFixture {};

// Draws the same label box twice, before and after the portal opens, and reads the recorded canvas
// calls. The portal's opener and the services' hero share the id 500, which is how ALDRIC comes
// into the second line.
TEST_F(PortalLabelTest, AnOpenTownPortalIsLabelledWithItsOpenersName) {
    services.heroId = 500;
    services.heroName = "ALDRIC";
    LevelTransition entry;
    entry.record = &transitions::row(71);
    entry.x = 8;
    entry.y = 9;
    entry.enabled = 1;
    auto* portal = new TownPortal({8, 9}, entry, 500);
    portal->rowFrames[0] = 4;
    portal->rowFrames[1] = 6;
    world->registerPortal(500, portal);

    rendertest::FakeScene scene(1, 1, 20, 20);
    TileSheets sheets = rendertest::sizedSheets(4, 160, {});
    rendertest::RecordingDrawer tiles;
    std::unique_ptr<LevelRenderer> renderer = makeLevelRenderer(scene, sheets, tiles);
    rendertest::RecordingCanvas canvas;
    SpriteDrawing sprites(*renderer, scene, canvas);
    EntityId pointer;
    MapLabels labels;
    sprites.setEntityId(&pointer);
    sprites.setMapLabels(&labels);
    // The box is 120x32 at (200, 100), so its centre is (260, 116). Both lines are placed at x
    // 260, at y 103 and 119, 16 apart.
    labels.boxes.append(LabelBox{{200, 100, 120, 32, 260, 116}, portal->entityRef(), portal, 100});

    sprites.drawLabels();
    // The box's ground is drawn even while the portal opens; only its text waits.
    EXPECT_EQ(canvas.of("palettebox").size(), 1u);
    EXPECT_TRUE(canvas.of("markup").empty()) << "an opening portal has no lines";

    while (portal->state != Portal::kOpen) portal->update(51);
    // Forgets the first draw's calls, so the two lines counted below come from the second draw
    // alone.
    canvas.calls.clear();
    sprites.drawLabels();
    const std::vector<rendertest::CanvasCall> lines = canvas.of("markup");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "TOWN PORTAL");
    EXPECT_EQ(lines[1].text, "FROM ALDRIC");
    EXPECT_EQ(lines[0].x, 260);
    EXPECT_EQ(lines[0].y, 103);
    EXPECT_EQ(lines[1].y, 119);
}

}  // namespace
