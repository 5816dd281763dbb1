// What the level events reach through the program's own level services: their sound through the
// interface sounds, their screen shake (only with the option on), and the restart of the
// animated tiles in the renderer of the level in play.
#include <memory>

#include "actors/ObjectServices.h"
#include "app/ContainerFixture.h"
#include "app/wiring/GameLevelServices.h"
#include "app/wiring/GameQuestEffects.h"
#include "app/wiring/MixerAdapter.h"
#include "app/wiring/PlayLevelScene.h"
#include "audio/AudioRig.h"
#include "audio/SoundSet.h"
#include "audio/SoundTables.h"
#include "items/ItemMakers.h"
#include "items/QuestItem.h"
#include "render/PlayLevelDrawing.h"
#include "render/RenderManager.h"
#include "render/SceneDoubles.h"
#include "render/TypeRenderers.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "support/GridTables.h"
#include "ui/PanelDoubles.h"
#include "ui/PanelManager.h"
#include "world/Level.h"
#include "world/LevelEvents.h"

using ::testing::Contains;
using ::testing::Not;

namespace {

class LevelEventServicesTest : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        start(800, 600);
        // Starting the container writes to the journal too; clearing it leaves only what the test
        // itself causes.
        factory.journal.clear();
    }

    GameLevelServices services;
};

TEST_F(LevelEventServicesTest, EventSoundsPlayThroughTheInterfaceSounds) {
    services.playSound(61, 1.0f);
    EXPECT_THAT(factory.journal, Contains("mixer interfaceSound 61 1.0"));

    // The mixer's side: the interface set plays the misc sound flat.
    audiotest::AudioRig rig;
    // The rig needs a sound under the very path that the tables give for number 61, or the slot
    // checked below would stay empty.
    rig.addSound(soundtables::miscSoundPath(61));
    SoundSet sounds(rig.mixer);
    MixerAdapter mixer(rig.mixer, sounds);
    mixer.playInterfaceSound(61, 1.0f);
    ASSERT_NE(sounds.miscSlot(61).sound, nullptr);
    EXPECT_FALSE(sounds.miscSlot(61).sound->positional());
}

TEST_F(LevelEventServicesTest, EventShakesReachTheScreenOnlyWithTheShakeOption) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        // Without this the shake recorded in the first pass, with the option on, would still be
        // there when the second pass checks that none was made.
        factory.journal.clear();
        container->options().screenShake = on;
        services.startScreenShake(35, 0.75f);
        if (on) {
            EXPECT_THAT(factory.journal, Contains("screen shake 35.0 0.75"));
        } else {
            EXPECT_THAT(factory.journal, Not(Contains("screen shake 35.0 0.75")));
        }
    }
}

TEST_F(LevelEventServicesTest, TheRestartMarkerReachesTheRendererOfTheLevelInPlay) {
    ScreenOffsets::setUp(800, 600, 800, 600);
    auto level = std::make_unique<Level>(testsupport::makeGrid(testsupport::floorMap(10, 10)));
    // This type makes the drawing choose a Type36Renderer; with another renderer the reference
    // cast further down would throw.
    level->dungeonType = 3;
    std::unique_ptr<ImageSheet> animated = testsupport::sizedSheet(64, 32, 124);
    level->animSheets = {animated.get(), nullptr, nullptr};
    TileSheets sheets = rendertest::sizedSheets(13, 160, {});
    rendertest::RecordingDrawer drawer;
    // The maker holds the sheets and the drawer by reference, and both are locals of this test, so
    // no drawing made here may be used after it ends.
    auto* manager = new RenderManager([&](Level& played, std::int32_t) {
        auto scene = std::make_unique<PlayLevelScene>(played, Camera::instance());
        return std::make_unique<PlayLevelDrawing>(played, std::move(scene), sheets, drawer);
    });
    singletons::Holder<RenderManager>::install(manager);

    // Without a level in play the marker goes nowhere.
    services.advanceAnimation(LevelEventManager::kRestartAnimationMarker);

    // The manager has a level drawing to ask for its renderer only after this call.
    ASSERT_TRUE(manager->changeLevel(*level));
    auto& renderer = dynamic_cast<Type36Renderer&>(
        static_cast<PlayLevelDrawing*>(manager->levelDrawing())->renderer());
    // 200 ms is well past the first step at 75, so the clock must have moved. The check that
    // follows matters: on a clock still at 0 the restart would seem to work without doing
    // anything.
    manager->advanceWorld(200);
    ASSERT_GT(renderer.clock().step, 0);

    services.advanceAnimation(LevelEventManager::kRestartAnimationMarker);
    // A restart puts back all three values. If nextStepAt kept its later time, the first picture
    // would stay up too long.
    EXPECT_EQ(renderer.clock().step, 0);
    EXPECT_EQ(renderer.clock().elapsed, 0);
    EXPECT_EQ(renderer.clock().nextStepAt, 75);

    // Drops the drawing while the level, sheets and drawer it uses still exist, and before the
    // screen offsets are released.
    manager->clearLevel();
    ScreenOffsets::release();
}

// The same level object is loaded twice with only its number changed: 2 leaves the dialog alone,
// and 0, the town, reaches it once.
TEST_F(LevelEventServicesTest, TheStartOfATownLoadGivesTheTownDialogsNewTalk) {
    paneltest::CallLog log;
    PanelManager& panels = PanelManager::instance();
    panels.setPanel(PanelManager::kFirstTownDialogSlot,
                    std::make_unique<paneltest::RecordingPanel>("barmaid", log));
    auto level = std::make_unique<Level>(testsupport::makeGrid(testsupport::floorMap(10, 10)));
    level->number = 2;
    services.onLevelLoad(*level);
    EXPECT_TRUE(log.empty());
    level->number = 0;
    services.onLevelLoad(*level);
    EXPECT_EQ(log, paneltest::CallLog{"barmaid level"});
    // The recording panel writes to the log of this test, so it must leave the panel manager
    // before the log goes.
    panels.setPanel(PanelManager::kFirstTownDialogSlot, nullptr);
}

TEST_F(LevelEventServicesTest, TheObjectsReachThePanelManagerForTheirPanelsAndMessages) {
    PanelManager& panels = PanelManager::instance();
    ObjectServices& objects = ObjectServices::current();
    // Without the program's hooks the objects would answer -1 (no panels at all).
    EXPECT_EQ(objects.leftPanelId(), panels.leftPanelId());
    EXPECT_EQ(objects.rightPanelId(), panels.rightPanelId());
    // Equal answers alone would not be enough, as both sides could be -1; this shows that the
    // hooks are in place.
    EXPECT_NE(objects.leftPanelId(), -1);
}

}  // namespace

namespace {

TEST_F(LevelEventServicesTest, TheQuestLogsStepsAndTheQuestItemsAreTheGamesOwn) {
    // Compares addresses: the installed effects must be the game's one instance, not merely an
    // object of the same type.
    EXPECT_EQ(QuestLogEffects::installed(), &GameQuestEffects::instance());
    std::unique_ptr<ITM_BASE> map = ItemMakers::installed().questItem(31, ITM_BASE::kPlacedCarried);
    ASSERT_NE(map, nullptr);
    // The class code shows that the installed maker built a real QuestItem behind the base
    // pointer.
    EXPECT_EQ(map->classCode(), QuestItem::kClassCode);
}

}  // namespace
