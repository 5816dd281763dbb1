// Layout files that read as places: the town's grass, streets and houses around the places
// its builder puts things on, and walled rooms for the fixed dungeon levels. Every half-cell
// a builder puts a transition, a town person or a placed monster on lies on floor.
#include <cstdlib>

#include "KitLevels.h"
#include "encoders/LevelFiles.h"

namespace datakit {
namespace {

struct Point {
    int x, y;
};

// A layout in map-tile order: (a, b) is the tile (stamp x + a, stamp y + b), which the DUN
// stores as row a, column b.
class DunCanvas {
  public:
    DunCanvas(int rows, int columns, std::int16_t fill)
        : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows) * columns, fill) {}
    void set(int a, int b, std::int16_t tile) {
        if (a >= 0 && b >= 0 && a < rows_ && b < columns_)
            cells_[static_cast<std::size_t>(a) * columns_ + b] = tile;
    }
    std::int16_t at(int a, int b) const {
        return cells_[static_cast<std::size_t>(a) * columns_ + b];
    }
    void fill(int a, int b, int rows, int columns, std::int16_t tile) {
        for (int i = a; i < a + rows; ++i)
            for (int j = b; j < b + columns; ++j) set(i, j, tile);
    }
    encoders::Bytes dun() const { return encoders::encodeDun(columns_, rows_, cells_); }
    int rows() const { return rows_; }
    int columns() const { return columns_; }

  private:
    int rows_, columns_;
    std::vector<std::int16_t> cells_;
};

bool near(const std::vector<Point>& keep, int a, int b, int distance) {
    for (const Point& p : keep)
        if (std::abs(p.x - a) <= distance && std::abs(p.y - b) <= distance) return true;
    return false;
}

// Tiles of half-cells, relative to where the layout is stamped.
std::vector<Point> tilesOf(std::initializer_list<Point> halfCells, int stampX, int stampY) {
    std::vector<Point> tiles;
    for (const Point& p : halfCells) tiles.push_back({p.x / 2 - stampX, p.y / 2 - stampY});
    return tiles;
}

// Rooms of about eight tiles a side: a wall ring, partition walls with two-tile openings in
// the middle of each room side, and floor wherever a builder places something.
DunCanvas dungeonRooms(int rows, int columns, std::int16_t floor, std::int16_t wall,
                    const std::vector<Point>& keep) {
    DunCanvas c(rows, columns, floor);
    for (int a = 0; a < rows; ++a) {
        for (int b = 0; b < columns; ++b) {
            bool ring = a == 0 || b == 0 || a == rows - 1 || b == columns - 1;
            bool partitionA = a % 8 == 0 && b % 8 != 3 && b % 8 != 4;
            bool partitionB = b % 8 == 0 && a % 8 != 3 && a % 8 != 4;
            if (ring || ((partitionA || partitionB) && !near(keep, a, b, 1))) c.set(a, b, wall);
        }
    }
    return c;
}

constexpr std::int16_t kTownGrass = 14;
constexpr std::int16_t kTownStreet = 2;
constexpr std::int16_t kTownWall = 134;

DunCanvas townLayout() {
    DunCanvas c(96, 96, kTownGrass);
    // Transitions, objects, town people and the waypoint, as half-cells of the town builder.
    std::vector<Point> keep = tilesOf(
        {{116, 123}, {77, 73},   {69, 97},   {117, 65},  {126, 89},  {128, 121}, {106, 61},
         {149, 73},  {88, 105},  {88, 107},  {90, 105},  {90, 107},  {112, 100}, {107, 104},
         {104, 83},  {66, 106},  {74, 107},  {76, 101},  {69, 109},  {103, 139}, {110, 143},
         {116, 141}, {112, 111}, {110, 103}, {127, 103}, {119, 110}, {131, 119}, {68, 128},
         {114, 91},  {122, 86},  {92, 103},  {80, 72},   {95, 103},  {128, 81},  {112, 109}},
        0, 0);
    // Tiles the quest events rewrite.
    for (Point p : {Point{59, 54},
                    {34, 48},
                    {58, 32},
                    {59, 32},
                    {52, 29},
                    {52, 31},
                    {63, 42},
                    {63, 46},
                    {63, 59},
                    {64, 61},
                    {74, 36},
                    {75, 36},
                    {64, 40},
                    {54, 57}})
        keep.push_back(p);

    c.fill(0, 0, 96, 3, kTownWall);  // the wooded edge of the town
    c.fill(0, 93, 96, 3, kTownWall);
    c.fill(0, 0, 3, 96, kTownWall);
    c.fill(93, 0, 3, 96, kTownWall);

    // The main streets cross at the square; side streets lead to the stairs and the houses.
    c.fill(16, 52, 66, 2, kTownStreet);
    c.fill(55, 20, 2, 60, kTownStreet);
    c.fill(38, 36, 2, 17, kTownStreet);
    c.fill(38, 36, 18, 2, kTownStreet);
    c.fill(30, 64, 50, 2, kTownStreet);
    // The square of the stash, the anvil and the waypoint.
    c.fill(50, 39, 9, 16, kTownStreet);

    // Houses wherever nothing of the builder's stands and no street runs.
    for (int a = 6; a + 6 < 90; a += 9) {
        for (int b = 6; b + 5 < 90; b += 8) {
            bool free = true;
            for (int i = a - 1; i <= a + 6 && free; ++i)
                for (int j = b - 1; j <= b + 5 && free; ++j)
                    free = c.at(i, j) != kTownStreet && !near(keep, i, j, 2);
            // The people of the square walk routes between these tiles.
            if (a + 6 >= 46 && a <= 66 && b + 5 >= 49 && b <= 58) free = false;
            if (free) c.fill(a, b, 6, 5, kTownWall);
        }
    }
    // Steps down around the dungeon entrance (half-cell (77, 73)), at the end of the street
    // from where a new game arrives, walled at the back and open to the streets.
    c.fill(37, 35, 2, 2, kTownStairsTile);
    c.fill(36, 34, 1, 4, kTownWall);
    c.fill(36, 34, 4, 1, kTownWall);
    // A shed in front of where a new game arrives, so that the first view of the town has a
    // wall in it.
    c.fill(62, 67, 3, 3, kTownWall);
    return c;
}

std::vector<Point> sklkngKeep() {
    std::vector<Point> keep = tilesOf(
        {{38, 78}, {42, 71}, {44, 71}, {37, 67}, {49, 67}, {48, 56}, {38, 56}, {27, 60}, {58, 60},
         {41, 58}, {45, 58}, {41, 52}, {43, 52}, {45, 52}, {42, 48}, {44, 48}, {54, 44}, {53, 24},
         {32, 24}, {33, 44}, {38, 39}, {48, 39}, {48, 31}, {38, 31}, {47, 28}, {45, 28}, {43, 28},
         {41, 28}, {39, 28}, {35, 24}, {33, 28}, {52, 28}, {50, 25}, {51, 41}, {50, 44}, {36, 44},
         {33, 41}, {43, 38}, {41, 38}, {45, 38}, {45, 16}, {47, 16}, {27, 54}, {29, 54}, {31, 54},
         {22, 30}, {22, 40}, {20, 30}, {20, 40}, {18, 30}, {18, 40}, {28, 34}, {30, 34}, {32, 34},
         {28, 36}, {30, 36}, {32, 36}},
        6, 6);
    // The blocks where monsters stand by chance.
    auto block = [&](int x0, int x1, int y0, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) keep.push_back({x / 2 - 6, y / 2 - 6});
    };
    block(31, 35, 59, 63);
    block(51, 55, 59, 63);
    block(45, 47, 17, 27);
    return keep;
}

// The lair's second file: the same rooms, with the three regions its level events rewrite
// closed by walls (the first file has them open), save where a monster already stands.
DunCanvas skeletonKingLair(bool open) {
    std::vector<Point> keep = sklkngKeep();
    DunCanvas c = dungeonRooms(36, 36, 13, 203, keep);
    if (!open) {
        auto close = [&](int a0, int b0, int rows, int columns) {
            for (int a = a0; a < a0 + rows; ++a)
                for (int b = b0; b < b0 + columns; ++b)
                    if (!near(keep, a, b, 0)) c.set(a, b, 203);
        };
        close(14, 20, 3, 2);
        close(7, 20, 4, 4);
        close(1, 8, 11, 1);
        close(1, 15, 11, 1);
    }
    return c;
}

// Every layout the kit writes: its file, its dungeon type and how it is drawn.
struct LayoutRecipe {
    const char* name;
    int dungeonType;
    DunCanvas (*make)();
};

const std::vector<LayoutRecipe>& layoutRecipes() {
    static const std::vector<LayoutRecipe> recipes = {
        {"levels\\towndata\\town96x96.dun", 0, townLayout},
        {"levels\\l2data\\vilepit.dun", 2,
         [] {
             return dungeonRooms(
                 32, 32, 3, 145,
                 tilesOf({{47, 31}, {12, 33}, {30, 32}, {30, 34}, {10, 32}, {37, 12}}, 0, 0));
         }},
        {"levels\\l3data\\foulwatr.dun", 3,
         [] {
             return dungeonRooms(
                 37, 19, 7, 8,
                 tilesOf({{77, 24}, {17, 40}, {27, 28}, {55, 43}, {40, 16}, {15, 27}}, 5, 5));
         }},
        {"levels\\l3data\\lair.dun", 3,
         [] {
             return dungeonRooms(36, 36, 7, 8,
                                 tilesOf({{52, 31},
                                          {13, 11},
                                          {13, 13},
                                          {15, 11},
                                          {15, 13},
                                          {67, 48},
                                          {71, 33},
                                          {69, 27},
                                          {38, 39},
                                          {35, 27}},
                                         2, 2));
         }},
        {"levels\\l1data\\sklkng1.dun", 1, [] { return skeletonKingLair(true); }},
        {"levels\\l1data\\sklkng2.dun", 1, [] { return skeletonKingLair(false); }},
    };
    return recipes;
}

}  // namespace

const std::vector<KitLayout>& kitLayouts() {
    static const std::vector<KitLayout> layouts = [] {
        std::vector<KitLayout> list;
        for (const LayoutRecipe& recipe : layoutRecipes()) {
            const DunCanvas canvas = recipe.make();
            list.push_back({recipe.name, recipe.dungeonType, canvas.columns(), canvas.rows()});
        }
        return list;
    }();
    return layouts;
}

std::vector<KitLayoutFile> kitLayoutFiles() {
    std::vector<KitLayoutFile> files;
    for (const LayoutRecipe& recipe : layoutRecipes()) {
        files.push_back({recipe.name, recipe.make().dun()});
    }
    return files;
}

}  // namespace datakit
