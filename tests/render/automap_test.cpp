/*
 * Checks the automap in layers, from tile codes to whole maps, without a window. The first tests
 * turn AMP types and flags into edge codes, then feed such codes to a ShapePainter over a Lattice
 * and count the strokes. The later ones build small levels, let an Automap draw them and look at
 * colours, positions and corner texts. A recording canvas stands in for the real one throughout
 * and stores each stroke with the colour set before it, so the order of colour changes and strokes
 * matters. The level tests also need ScreenOffsets set up before drawing and released afterwards,
 * which their fixture does.
 */
#include "render/Automap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "gfx/Font.h"
#include "gfx/NamedColors.h"
#include "render/base/ScreenOffsets.h"
#include "support/GridTables.h"
#include "world/Level.h"
#include "world/TileGrid.h"

namespace {

using namespace automap;

// Everything the automap draws, with the colour current at each stroke.
class RecordingAutomapCanvas : public AutomapCanvas {
  public:
    // The colour is copied in at the moment of drawing, so later colour changes do not alter
    // earlier strokes. A point has both ends at the same place.
    struct Stroke {
        bool isPoint;
        Color colour;
        int x0, y0, x1, y1;
    };
    struct Text {
        int colour, x, y;
        std::string text;
    };

    void setColour(const Color& c) override { colour = c; }
    void line(int x0, int y0, int x1, int y1) override {
        strokes.push_back({false, colour, x0, y0, x1, y1});
    }
    void point(int x, int y) override { strokes.push_back({true, colour, x, y, x, y}); }
    void setMapStrokes(bool on) override { mapStrokes.push_back(on); }
    void text(int c, int x, int y, const std::string& t) override { texts.push_back({c, x, y, t}); }

    // Counts strokes that match in both colour and kind, so lines and points of one colour are
    // told apart.
    int count(const Color& c, bool points) const {
        int n = 0;
        for (const Stroke& s : strokes) n += (s.colour == c && s.isPoint == points) ? 1 : 0;
        return n;
    }

    // The current colour, left readable so that a test can check what the drawing code leaves set
    // when it is done.
    Color colour = colorDefault;
    std::vector<Stroke> strokes;
    std::vector<Text> texts;
    // Each switch of the map stroke mode in order, which lets a test see that it was turned on and
    // then off again.
    std::vector<bool> mapStrokes;
};

// The codes come in two steps: the type gives the base sides, then the flags change them. In these
// cases 1 is a plain side, 4 a side with a column, 8 a door and 16 a column alone.
TEST(AutomapCodesTest, TypesAndFlagsGiveTheSides) {
    struct Case {
        const char* name;
        int type;
        int flags;
        EdgeCodes expected;  // nw, ne, se, sw, fill
    } cases[] = {
        {"column", 1, 0, {0, 0, 0, 0, kFillColumn}},
        {"type 4", 4, 0, {1, 1, 0, 0, 0}},
        {"type 7 sets nothing", 7, 0, {0, 0, 0, 0, 0}},
        {"type 13 sets nothing", 13, 0, {0, 0, 0, 0, 0}},
        {"type 8 bit 1: two doors", 8, 0x01, {8, 0, 0, 8, 0}},
        {"type 9 bit 2: two doors", 9, 0x02, {0, 8, 8, 0, 0}},
        {"type 12 bit 1: SW door", 12, 0x01, {0, 0, 1, 8, 0}},
        {"bits 4 and 8: one column", 0, 0x0C, {16, 0, 0, 0, 0}},
        {"bits 0x10 and 0x20: one column", 0, 0x30, {0, 4, 0, 0, 0}},
        {"NW door drops NE column", 2, 0x01 | 0x08, {8, 0, 0, 0, 0}},
        {"NW door makes NE side-and-column a side", 2, 0x01 | 0x20, {8, 1, 0, 0, 0}},
        {"NE door drops NW column", 3, 0x02 | 0x04, {0, 8, 0, 0, 0}},
        {"NE door makes NW side-and-column a side", 3, 0x02 | 0x10, {1, 8, 0, 0, 0}},
        {"NW column with NE side stays", 3, 0x04, {16, 1, 0, 0, 0}},
        {"stairs", 4, 0x80, {1, 1, 0, 0, kFillStairs}},
        {"floor dots", 0, 0x40, {0, 0, 0, 0, kFillFloorDots}},
    };
    for (const Case& c : cases) {
        // The order matters, because the flags act on what the type has set. Type 3 starts with a
        // NE side; flags 0x02 | 0x10 turn that side into a door (8), and the NW side-and-column
        // shrinks to a plain side, giving {1, 8, 0, 0, 0}.
        EdgeCodes codes = codesForType(c.type);
        applyDungeonFlags(codes, static_cast<std::uint8_t>(c.flags));
        EXPECT_EQ(codes, c.expected) << c.name;
    }

    // Town flags start from empty codes, with no type step. Each single bit gives one result, but
    // 3, which is bits 1 and 2 together, gives nothing and not two doors.
    struct TownCase {
        int flags;
        EdgeCodes expected;
    } town[] = {{1, {8, 0, 0, 0, 0}},  {2, {0, 8, 0, 0, 0}},     {4, {0, 0, 0, 0, 0x10}},
                {8, {0, 0, 0, 0, 8}},  {16, {0, 0, 0, 0, 0x20}}, {32, {0, 0, 0, 0, 0x40}},
                {64, {0, 0, 0, 0, 2}}, {128, {0, 0, 0, 0, 4}},   {3, {0, 0, 0, 0, 0}}};
    for (const TownCase& c : town) {
        EdgeCodes codes;
        applyTownFlags(codes, static_cast<std::uint8_t>(c.flags));
        EXPECT_EQ(codes, c.expected) << "town flags " << c.flags;
    }
}

// A tile spans four lattice steps along each axis, and its width adds up the steps of both axes.
// At scale 4 a step is 4 by 2 pixels, so the tile is 8 * 4 = 32 wide and 8 * 2 = 16 high.
TEST(AutomapShapesTest, TileSizeFollowsTheScale) {
    struct Case {
        float scale;
        int width, height;
    } cases[] = {{2.0f, 64, 32}, {4.0f, 32, 16}, {8.0f, 16, 8}};
    for (const Case& c : cases) {
        Lattice l;
        l.build(16.0f / c.scale, 8.0f / c.scale, 400);
        EXPECT_EQ(l.at(0, 4).x - l.at(4, 0).x, c.width) << c.scale;
        EXPECT_EQ(l.at(4, 4).y - l.at(0, 0).y, c.height) << c.scale;
        // The top and bottom corners both lie on the origin column, as equal steps along the two
        // axes cancel out in x.
        EXPECT_EQ(l.at(0, 0).x, 400);
        EXPECT_EQ(l.at(4, 4).x, 400);
    }
}

// Counts lines by colour to tell the shapes apart. A plain side is 1 line and a column 4; a door
// is 2 wall lines plus a column of 4 in the marker colour. Two doors therefore give 4 wall and 8
// marker lines, and a side with a column gives 5 wall lines.
TEST(AutomapShapesTest, DoorsAndColumnsAreDrawnByTheirCodes) {
    Lattice l;
    l.build(4.0f, 2.0f, 0);
    struct Case {
        const char* name;
        int type, flags;
        int wallLines, markerLines;
    } cases[] = {
        {"type 8 bit 1: NW and SW doors", 8, 0x01, 4, 8},
        {"bits 4 and 8: one column", 0, 0x0C, 4, 0},
        {"type 4: two sides", 4, 0, 2, 0},
        {"side and column", 0, 0x10, 5, 0},
        {"stairs of a type-2 level: no sides", 0, 0x80, 0, 4},
    };
    for (const Case& c : cases) {
        RecordingAutomapCanvas canvas;
        canvas.setColour(kWallColour);  // as the automap sets it before the tiles
        ShapePainter painter(canvas, l);
        EdgeCodes codes = codesForType(c.type);
        applyDungeonFlags(codes, static_cast<std::uint8_t>(c.flags));
        painter.dungeonShape(codes, 100, 50, 2, kSlateDotColour);
        EXPECT_EQ(canvas.count(kWallColour, false), c.wallLines) << c.name;
        EXPECT_EQ(canvas.count(kMarkerColour, false), c.markerLines) << c.name;
        // Doors and stairs switch to the marker colour, so the painter must put the wall colour
        // back or the next tile would be drawn in the wrong one.
        EXPECT_EQ(canvas.colour, kWallColour) << c.name;
    }

    // The NW door: quarters of the side and a marker column moved left by 2 steps.
    RecordingAutomapCanvas canvas;
    ShapePainter painter(canvas, l);
    EdgeCodes door;
    door.nw = kDoor;
    painter.dungeonShape(door, 100, 50, 1, kSlateDotColour);
    // Two side quarters and the four lines of the marker column. It is an ASSERT because the lines
    // below index the strokes.
    ASSERT_EQ(canvas.strokes.size(), 6u);
    EXPECT_EQ(canvas.strokes[0].x0, 100);  // P(0,0)
    EXPECT_EQ(canvas.strokes[0].y0, 50);
    EXPECT_EQ(canvas.strokes[0].x1, 96);  // P(1,0)
    EXPECT_EQ(canvas.strokes[0].y1, 52);
    EXPECT_EQ(canvas.strokes[2].colour, kMarkerColour);
    // Two lattice steps of 4 pixels to the left of P(0,0), at the same height.
    EXPECT_EQ(canvas.strokes[2].x0, 100 - 8);
    EXPECT_EQ(canvas.strokes[2].y0, 50);

    // Stairs in dungeon type 1 get three sides; dots are 16 points.
    RecordingAutomapCanvas stairs;
    stairs.setColour(kWallColour);
    ShapePainter stairPainter(stairs, l);
    EdgeCodes s;
    s.fill = kFillStairs;
    // The same fill drew no sides for dungeon type 2 in the cases above; the type argument makes
    // the difference.
    stairPainter.dungeonShape(s, 0, 0, 1, kSlateDotColour);
    EXPECT_EQ(stairs.count(kMarkerColour, false), 4);
    EXPECT_EQ(stairs.count(kWallColour, false), 3);
    RecordingAutomapCanvas dots;
    ShapePainter dotPainter(dots, l);
    EdgeCodes d;
    d.fill = kFillCaveDots;
    // The dots take the colour passed as the last argument, not the canvas's current one.
    dotPainter.dungeonShape(d, 0, 0, 3, kRedDotColour);
    EXPECT_EQ(dots.count(kRedDotColour, true), 16);
}

// Covers all eight directions, which run clockwise on the screen from 0, pointing down, through 2,
// left, and 4, up, to 6, right.
TEST(AutomapShapesTest, HeroArrowsPointTheHerosWay) {
    Lattice l;
    l.build(4.0f, 2.0f, 0);
    // Shaft direction (sign of dx, sign of dy) of each direction; screen y grows downward.
    struct Case {
        int direction, dx, dy;
    } cases[] = {{0, 0, 1},  {1, -1, 1}, {2, -1, 0}, {3, -1, -1},
                 {4, 0, -1}, {5, 1, -1}, {6, 1, 0},  {7, 1, 1}};
    for (const Case& c : cases) {
        RecordingAutomapCanvas canvas;
        ShapePainter painter(canvas, l);
        painter.heroArrow(c.direction, 10, 20);
        ASSERT_EQ(canvas.strokes.size(), 3u);
        // The shaft is the first of the three strokes and runs from tail to tip, so the sign of
        // its extent is the direction.
        const auto& shaft = canvas.strokes[0];
        auto sign = [](int v) { return (v > 0) - (v < 0); };
        EXPECT_EQ(sign(shaft.x1 - shaft.x0), c.dx) << c.direction;
        EXPECT_EQ(sign(shaft.y1 - shaft.y0), c.dy) << c.direction;
        // Both head lines start at the tip.
        EXPECT_EQ(canvas.strokes[1].x0, shaft.x1);
        EXPECT_EQ(canvas.strokes[2].y0, shaft.y1);
    }
    RecordingAutomapCanvas none;
    ShapePainter painter(none, l);
    // 8 is one past the last direction and must draw nothing at all.
    painter.heroArrow(8, 0, 0);
    EXPECT_TRUE(none.strokes.empty());
}

// A level of 6 x 6 tiles, each tile's first cell given a tile id.
class AutomapDrawTest : public ::testing::Test {
  protected:
    // The automap places itself by the screen offsets, so they are set before each test and
    // released after it.
    void SetUp() override { ScreenOffsets::setUp(800, 600, 800, 600); }
    void TearDown() override { ScreenOffsets::release(); }

    // A tile covers 2 x 2 cells, so the grid has 12 x 12 cells and only the first cell of each
    // tile is written. The first pair of amp belongs to tile 1; tile 0 is the empty tile. Level
    // number 0 makes a town.
    std::unique_ptr<Level> makeLevel(int number, int dungeonType, int tile,
                                     std::vector<std::pair<std::uint8_t, std::uint8_t>> amp) {
        auto grid = std::make_unique<TileGrid>(nullptr, nullptr, testsupport::ampTable(amp), 6, 6);
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) grid->setCell(2 * i, 2 * j, tile, 1, 0, false);
        }
        auto level = std::make_unique<Level>(std::move(grid));
        level->number = number;
        level->isTown = number == 0;
        level->dungeonType = static_cast<std::uint32_t>(dungeonType);
        return level;
    }
    // Takes tile coordinates: tile (2, 3) is marked on cell (4, 6). The bit is added, so other
    // flags of the cell stay.
    void markSeen(Level& level, int i, int j) {
        level.grid().cellAt(2 * i, 2 * j)->flags |= kCellAutomapSeen;
    }
    // The hero stands on cell (6, 6), the first cell of tile (3, 3), and faces direction 4, which
    // is up.
    static AutomapHero heroAtMiddle() {
        return AutomapHero{TileGrid::centreX({6, 6}), TileGrid::centreY({6, 6}), 4};
    }
};

TEST_F(AutomapDrawTest, DungeonsShowOnlySeenTilesTheTownShowsAll) {
    // Tile 1: AMP type 4, two sides.
    auto dungeon = makeLevel(3, 1, 1, {{4, 0}});
    markSeen(*dungeon, 2, 3);
    markSeen(*dungeon, 3, 3);
    dungeon->name = "LEVEL 3";
    Automap map(*dungeon, heroAtMiddle);
    RecordingAutomapCanvas canvas;
    map.draw(canvas, 800, 0);
    // Two seen tiles with two sides each; the other 34 tiles add nothing.
    EXPECT_EQ(canvas.count(kWallColour, false), 4);
    EXPECT_EQ(canvas.count(kHeroColour, false), 3);
    // The stroke mode must be switched back off after the map, and the colour returned to the
    // default, so that later drawing is not affected.
    EXPECT_EQ(canvas.mapStrokes, (std::vector<bool>{true, false}));
    EXPECT_EQ(canvas.colour, colorDefault);

    auto town = makeLevel(0, 0, 1, {{4, 0}});
    town->name = "RADUROVI";
    Automap townMap(*town, heroAtMiddle);
    RecordingAutomapCanvas all;
    townMap.draw(all, 800, 0);
    // No tile of the town was marked as seen, yet all 6 x 6 tiles show their two sides.
    EXPECT_EQ(all.count(kWallColour, false), 2 * 36);
}

TEST_F(AutomapDrawTest, HeroArrowSitsNearTheCentreAndFollowsTheDockShift) {
    auto level = makeLevel(1, 1, 1, {{0, 0}});
    Automap map(*level, heroAtMiddle);
    struct Case {
        // A dock shift moves the map's centre by a quarter of the 800 wide canvas: 1 to the left,
        // 2 to the right.
        int shift, centreX;
    } cases[] = {{0, 400}, {1, 200}, {2, 600}};
    for (const Case& c : cases) {
        RecordingAutomapCanvas canvas;
        map.draw(canvas, 800, c.shift);
        ASSERT_EQ(canvas.count(kHeroColour, false), 3);
        // Direction 4: the shaft starts at P(4, 4) of the lattice moved by (hx - 8, hy - 8),
        // with hx = 10 and hy = 236 at scale 4.
        const auto& shaft = canvas.strokes[canvas.strokes.size() - 3];  // drawn last
        EXPECT_EQ(shaft.x0, c.centreX + 10 - 8) << c.shift;
        // The 16 is the height of P(4, 4) at scale 4: eight steps of 2 pixels. The shaft thus
        // starts at y = 244.
        EXPECT_EQ(shaft.y0, 236 - 8 + 16) << c.shift;
        EXPECT_EQ(shaft.x1, shaft.x0);
        EXPECT_LT(shaft.y1, shaft.y0);
    }
}

// Both the level number and the tile id decide whether a cave tile is dotted, and the level also
// decides the dot colour: red on 28, the wall colour on 26. Tiles 44 and 14 on level 28 keep their
// normal shape.
TEST_F(AutomapDrawTest, CavesOfLevelsTwentySixAndTwentyEightAreDotted) {
    struct Case {
        int number, tile;
        bool dotted;
        Color dots;
    } cases[] = {
        {28, 20, true, kRedDotColour}, {26, 43, true, kWallColour}, {27, 20, false, {}},
        {28, 44, false, {}},           {28, 14, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.number << " tile " << c.tile);
        // Gives all the tile ids used here type 4, so a tile that is not dotted shows up as
        // exactly two wall lines.
        std::vector<std::pair<std::uint8_t, std::uint8_t>> amp(50, {4, 0});
        auto level = makeLevel(c.number, 3, c.tile, amp);
        markSeen(*level, 3, 3);
        Automap map(*level, heroAtMiddle);
        // The fill is a property of the level alone, so it is also on for the level 28 tiles that
        // are not dotted.
        EXPECT_EQ(map.caveFill(), c.number != 27);
        RecordingAutomapCanvas canvas;
        map.draw(canvas, 800, 0);
        int points = 0;
        for (const auto& s : canvas.strokes) points += s.isPoint ? 1 : 0;
        if (c.dotted) {
            EXPECT_EQ(points, 16);
            EXPECT_EQ(canvas.count(c.dots, true), 16);
        } else {
            EXPECT_EQ(points, 0);
            EXPECT_EQ(canvas.count(kWallColour, false), 2);
        }
    }
}

TEST_F(AutomapDrawTest, EmptyTilesAreDottedAndQuestCellsCrossed) {
    auto level = makeLevel(5, 2, 0, {});
    markSeen(*level, 1, 1);
    // Tile (1, 1) starts at cell (2, 2), the same cell that markSeen flagged, so one tile carries
    // both the floor dots and the quest marking.
    level->grid().cellAt(2, 2)->effectBits |= 0x20;
    Automap map(*level, heroAtMiddle);
    RecordingAutomapCanvas canvas;
    map.draw(canvas, 800, 0);
    EXPECT_EQ(canvas.count(kFloorColour, true), 16);
    EXPECT_EQ(canvas.count(kMarkerColour, false), 12 + 4);
}

// The name goes to the left corner and the difficulty to the right one. Difficulty 4 has no word,
// so only the label remains.
TEST_F(AutomapDrawTest, CornersShowTheNameAndTheDifficulty) {
    struct Case {
        int difficulty;
        const char* text;
    } cases[] = {{0, "DIFFICULTY: NORMAL"},
                 {1, "DIFFICULTY: NIGHTMARE"},
                 {2, "DIFFICULTY: HELL"},
                 {3, "DIFFICULTY: DOOM"},
                 {4, "DIFFICULTY: "}};
    for (const Case& c : cases) {
        auto level = makeLevel(2, 1, 1, {{0, 0}});
        level->difficulty = c.difficulty;
        level->name = "LEVEL 2";
        Automap map(*level, heroAtMiddle);
        RecordingAutomapCanvas canvas;
        // The width differs from the 800 given to ScreenOffsets, which shows that the right corner
        // follows the argument of draw().
        map.draw(canvas, 1066, 0);
        ASSERT_EQ(canvas.texts.size(), 2u);
        EXPECT_EQ(canvas.texts[0].text, "LEVEL 2");
        EXPECT_EQ(canvas.texts[0].x, 4);
        EXPECT_EQ(canvas.texts[0].y, 4);
        EXPECT_EQ(canvas.texts[0].colour, 2);
        EXPECT_EQ(canvas.texts[1].text, c.text);
        // Right-aligned with a 2 pixel margin: a text 100 pixels wide would start at 1066 - 100 -
        // 2 = 964.
        EXPECT_EQ(canvas.texts[1].x, 1066 - Font::textWidth(c.text, 0) - 2);
        EXPECT_EQ(canvas.texts[1].colour, 2);
    }
}

TEST_F(AutomapDrawTest, PanningStopsAtItsLimits) {
    auto level = makeLevel(1, 1, 1, {{0, 0}});
    Automap map(*level, heroAtMiddle);
    map.scale = 8.0f;
    // More steps than needed, so the pan runs into its limit and must stay there. The limits can
    // be held exactly by a float, which allows comparing with ==.
    for (int k = 0; k < 100; ++k) map.pan(1, -1);
    EXPECT_EQ(map.panX, 512.0f);
    EXPECT_EQ(map.panY, -256.0f);
    // The way from one limit to the other is 1024 across, twice the way from zero, hence twice as
    // many steps.
    for (int k = 0; k < 200; ++k) map.pan(-1, 1);
    EXPECT_EQ(map.panX, -512.0f);
    EXPECT_EQ(map.panY, 256.0f);
}

}  // namespace
