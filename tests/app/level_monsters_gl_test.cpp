// The monsters of a random cathedral level 1, loaded as the game manager loads it, drawn by the
// world pass in every mode: attacking, hit, in their special move, dying, and a unique monster.
// Each changes the picture of the level without them where its frame lies and nowhere else, and
// the one under the pointer gains its outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "actors/Monster.h"
#include "app/LevelOneGlTest.h"
#include "app/wiring/HeroOnScreen.h"
#include "common/EntityId.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/RenderContext.h"
#include "gfx/WriteMask.h"
#include "render/PlayLevelDrawing.h"
#include "render/base/Camera.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/assets/MonsterGraphics.h"

namespace {

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;
using LevelMonstersGlTest = apptest::LevelOneGlTest;

struct DrawnMode {
    const char* what;
    std::int32_t mode;
    bool unique;
};
// The modes that go by the point path: the sheet frames of standing and walking monsters are
// drawn whatever their frame image.
const DrawnMode kDrawnModes[] = {
    {"attacking", Monster::kAttackMode, false},     {"hit", Monster::kHitMode, false},
    {"special", Monster::kSpecialMode, false},      {"dying", Monster::kDeathMode, false},
    {"unique standing", Monster::kStandMode, true},
};

// A frame's rectangle in window pixels, grown by a margin.
struct WindowRect {
    int left, top, right, bottom;
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

WindowRect frameRect(const Monster& m, const Camera& camera, int margin) {
    const int x = m.screenX() - camera.x, y = m.screenY() - camera.y;
    return {x - margin, y - margin, x + m.graphics->frameWidth(m.mode) + margin,
            y + m.graphics->frameHeight(m.mode) + margin};
}

// The level's monster with the most others within a few cells: the crowd the hero looks at.
Monster* crowdCentre(World& world) {
    Monster* best = nullptr;
    int bestCount = -1;
    for (MapMonster* a : world.monsters()) {
        int count = 0;
        for (MapMonster* b : world.monsters())
            count += std::abs(a->cell().x - b->cell().x) <= 5 &&
                     std::abs(a->cell().y - b->cell().y) <= 5;
        if (count > bestCount) {
            bestCount = count;
            best = static_cast<Monster*>(a);
        }
    }
    return best;
}

// The window's pixels, rows from the top, one RGB value each.
std::vector<std::uint32_t> windowPicture() {
    const std::vector<std::uint8_t> raw = testsupport::windowPixels(kWindowWidth, kWindowHeight);
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(kWindowWidth * kWindowHeight));
    for (int y = 0; y < kWindowHeight; ++y)
        for (int x = 0; x < kWindowWidth; ++x) {
            const std::size_t from =
                4u * static_cast<std::size_t>((kWindowHeight - 1 - y) * kWindowWidth + x);
            rows[static_cast<std::size_t>(y * kWindowWidth + x)] =
                raw[from] | raw[from + 1] << 8 | raw[from + 2] << 16;
        }
    return rows;
}

// The hero on clear floor a few cells off the crowd, which is in his sight.
void placeHeroNear(Level& level, World& world, const Monster* centre) {
    Player& hero = Player::instance();
    hero.cell = centre->cell();
    for (const int d : {3, 2, 4, 1})
        for (const int dx : {-d, 0})
            for (const int dy : {-d, 0}) {
                const TilePoint near{static_cast<std::uint16_t>(centre->cell().x + dx),
                                     static_cast<std::uint16_t>(centre->cell().y + dy)};
                if (hero.cell == centre->cell() && near != centre->cell() &&
                    level.grid().isCellFree(near.x, near.y, kCellSolid | kCellOccupied))
                    hero.cell = near;
            }
    world.bindHero(hero.presence);
    level.sight()->update(hero.cell);
    world.update(16);
}

TEST_F(LevelMonstersGlTest, MonstersInEveryModeChangeTheLevelPictureWhereTheirFramesLie) {
    Level& level = loadLevelOne();
    ASSERT_TRUE(level.isLoaded());
    World& world = *level.world();
    Monster* centre = crowdCentre(world);
    ASSERT_NE(centre, nullptr) << "the seed's level has monsters";
    placeHeroNear(level, world, centre);

    std::vector<Monster*> shown;
    for (MapMonster* m : world.monsters().visible()) {
        auto* monster = static_cast<Monster*>(m);
        if (monster->graphics) shown.push_back(monster);
    }
    ASSERT_GE(shown.size(), std::size(kDrawnModes)) << "one monster in view for every mode";
    for (Monster* m : shown) ASSERT_NE(m->frameImage(), nullptr);

    std::unique_ptr<LevelDrawing> drawing = makeLevelInPlayDrawing(level, 1);
    ASSERT_NE(drawing, nullptr);
    auto& played = static_cast<PlayLevelDrawing&>(*drawing);
    played.renderer().setLighting(false);
    played.fitToScreen(kWindowWidth, kWindowHeight);
    Camera& camera = Camera::instance();
    camera.centreOn(centre->screenX(), centre->screenY(), kWindowWidth, kWindowHeight);
    RenderContext context(ImageLoader::instance().townPalette());
    EntityId::instance().underPointer = EntityRef{0, -1, false};
    auto draw = [&] {
        testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
        drawing->drawWorld(&context);
        resetColor();
        return windowPicture();
    };
    // The level without them: a monster without graphics has nothing to draw.
    std::vector<MonsterGraphics*> graphics;
    for (Monster* m : shown) graphics.push_back(m->graphics);
    for (Monster* m : shown) m->graphics = nullptr;
    const std::vector<std::uint32_t> empty = draw();
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->graphics = graphics[i];

    // The pixels each monster changes, and those changed outside every monster's frame.
    struct Changes {
        std::vector<int> inFrame;
        int stray = 0;
    };
    auto changesFrom = [&](const std::vector<std::uint32_t>& picture) {
        Changes out;
        out.inFrame.assign(shown.size(), 0);
        std::vector<WindowRect> rects;
        for (Monster* m : shown) rects.push_back(frameRect(*m, camera, 0));
        for (int y = 0; y < kWindowHeight; ++y)
            for (int x = 0; x < kWindowWidth; ++x) {
                const std::size_t p = static_cast<std::size_t>(y * kWindowWidth + x);
                if (picture[p] == empty[p]) continue;
                bool inside = false;
                for (std::size_t i = 0; i < rects.size(); ++i)
                    if (rects[i].holds(x, y)) {
                        ++out.inFrame[i];
                        inside = true;
                    }
                out.stray += !inside;
            }
        return out;
    };

    // All attacking, from their first frame: the walls nearer the viewer leave some in view.
    for (Monster* m : shown) {
        m->mode = Monster::kAttackMode;
        m->frame = 0;
    }
    const Changes attacking = changesFrom(draw());
    EXPECT_EQ(attacking.stray, 0) << "changed pixels outside every monster's frame";
    std::vector<std::size_t> byView(shown.size());
    for (std::size_t i = 0; i < byView.size(); ++i) byView[i] = i;
    std::stable_sort(byView.begin(), byView.end(), [&](std::size_t a, std::size_t b) {
        return attacking.inFrame[a] > attacking.inFrame[b];
    });
    ASSERT_GT(attacking.inFrame[byView[std::size(kDrawnModes) - 1]], 100)
        << "five attacking monsters in view";

    // The five most in view take a mode each, from its first frame; the unique monster keeps
    // the level's tables' place (its index names a row) and draws as one.
    for (std::size_t k = 0; k < std::size(kDrawnModes); ++k) {
        Monster& m = *shown[byView[k]];
        m.mode = kDrawnModes[k].mode;
        m.frame = 0;
        if (kDrawnModes[k].unique) m.params[0] = 1;
    }
    const std::vector<std::uint32_t> withMonsters = draw();
    const Changes modes = changesFrom(withMonsters);
    EXPECT_EQ(modes.stray, 0);
    for (std::size_t k = 0; k < std::size(kDrawnModes); ++k)
        EXPECT_GT(modes.inFrame[byView[k]], 40) << kDrawnModes[k].what;

    // The attacking monster that shows most, under the pointer: its outline is drawn round it.
    const std::size_t hovered = byView[0];
    EntityId::instance().underPointer = shown[hovered]->entityRef();
    const std::vector<std::uint32_t> outlined = draw();
    EntityId::instance().underPointer = EntityRef{0, -1, false};
    const WindowRect around = frameRect(*shown[hovered], camera, 1);
    int outline = 0;
    int stray = 0;
    for (int y = 0; y < kWindowHeight; ++y)
        for (int x = 0; x < kWindowWidth; ++x) {
            const std::size_t p = static_cast<std::size_t>(y * kWindowWidth + x);
            if (outlined[p] == withMonsters[p]) continue;
            if (around.holds(x, y))
                ++outline;
            else
                ++stray;
        }
    EXPECT_GT(outline, 20) << "the hovered monster's outline";
    EXPECT_EQ(stray, 0);
}

// The world slowed is drawn without its blue, and with the hero dead in its red alone, as
// though each draw of the world were masked to those channels: the same pixels.
TEST_F(LevelMonstersGlTest, TheSlowedAndTheDeadLooksShowTheChannelsAMaskWouldKeep) {
    Level& level = loadLevelOne();
    ASSERT_TRUE(level.isLoaded());
    World& world = *level.world();
    Monster* centre = crowdCentre(world);
    ASSERT_NE(centre, nullptr);
    placeHeroNear(level, world, centre);
    std::unique_ptr<LevelDrawing> drawing = makeLevelInPlayDrawing(level, 1);
    ASSERT_NE(drawing, nullptr);
    drawing->fitToScreen(kWindowWidth, kWindowHeight);
    Camera& camera = Camera::instance();
    camera.centreOn(centre->screenX(), centre->screenY(), kWindowWidth, kWindowHeight);
    RenderContext context(ImageLoader::instance().townPalette());
    // The world pass, every draw of it under the mask when one is given.
    auto draw = [&](bool red, bool green, bool blue) {
        testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
        writemask::set({red, green, blue, true});
        drawing->drawWorld(&context);
        writemask::all();
        resetColor();
        return windowPicture();
    };
    auto differing = [](const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                        std::uint32_t channels) {
        int n = 0;
        for (std::size_t p = 0; p < a.size(); ++p) n += (a[p] & channels) != (b[p] & channels);
        return n;
    };
    constexpr std::uint32_t kRed = 0x0000ff, kRedGreen = 0x00ffff, kAll = 0xffffff;
    // The first pass differs from the later ones (what it makes on first use shows from the
    // second on): each picture compared is a later one.
    draw(true, true, true);
    const std::vector<std::uint32_t> plain = draw(true, true, true);
    const auto greenOrBlue = std::count_if(plain.begin(), plain.end(),
                                           [](std::uint32_t p) { return (p & 0xffff00) != 0; });
    ASSERT_GT(greenOrBlue, 10000) << "the plain picture shows green and blue";
    // A mask keeps those channels of the plain picture: each channel blends with itself alone.
    EXPECT_EQ(differing(draw(true, false, false), plain, kRed), 0);

    world.slowDownMs = 1000;
    const std::vector<std::uint32_t> slowed = draw(true, true, true);
    EXPECT_EQ(differing(slowed, draw(true, true, false), kAll), 0);
    EXPECT_EQ(differing(slowed, std::vector<std::uint32_t>(slowed.size(), 0), ~kRedGreen & kAll),
              0);
    world.slowDownMs = 0;

    Player& hero = Player::instance();
    const std::int32_t aliveMode = hero.animationMode;
    hero.animationMode = Player::kDeadState;
    const std::vector<std::uint32_t> dead = draw(true, true, true);
    EXPECT_EQ(differing(dead, draw(true, false, false), kAll), 0);
    EXPECT_EQ(differing(dead, std::vector<std::uint32_t>(dead.size(), 0), ~kRed & kAll), 0);
    hero.animationMode = aliveMode;
}

}  // namespace
