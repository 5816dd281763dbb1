// Fuzzes the tile grid: a grid built from arbitrary TIL, SOL and AMP bytes and an arbitrary
// map of tile ids, then every query, the door writes, the sight and light maps and the
// level's free-cell searches over it.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "common/CalculationModule.h"
#include "common/DataBuffer.h"
#include "render/base/ScreenOffsets.h"
#include "world/Level.h"
#include "world/LightMap.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"

namespace {

// Hands out the input piece by piece. Past the end it returns zeros, so the setup below always
// completes, however short the input.
class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Low byte first: 0x34 then 0x12 gives 0x1234.
    std::uint16_t word() {
        std::uint16_t low = byte();
        return static_cast<std::uint16_t>(low | (byte() << 8));
    }
    std::unique_ptr<DataBuffer> table(std::size_t length) {
        // Cuts the table to the bytes left: with 10 bytes, position 7 and a wish for 20, it gets
        // 3. The inner min keeps the unsigned subtraction from wrapping.
        length = std::min(length, size_ - std::min(pos_, size_));
        FileData file;
        file.size = static_cast<std::int32_t>(length);
        if (length > 0) {
            file.data.reset(new std::uint8_t[length]);
            std::memcpy(file.data.get(), data_ + pos_, length);
        }
        pos_ += length;
        return std::make_unique<DataBuffer>(std::move(file));
    }
    bool done() const { return pos_ >= size_; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The source map given to TileGrid::copyFromMap, with sides independent of the grid's.
struct Block {
    std::int32_t w, h;
    std::vector<std::int16_t> ids;
    std::vector<std::uint8_t> blocked;
    std::int32_t cellCount() const { return w * h; }
    std::uint16_t height() const { return static_cast<std::uint16_t>(h); }
    const std::int16_t* tiles() const { return ids.data(); }
    bool isBlocked(std::int32_t x, std::int32_t y) const {
        // Cells lie column by column: in a block of height 5, cell (2, 1) is entry 11. Positions
        // outside the block count as not blocked.
        return x >= 0 && y >= 0 && x < w && y < h && blocked[static_cast<std::size_t>(x) * h + y];
    }
};

// Returns a value only so that a static can be initialised from it, which runs the setup once per
// process.
bool setUpOnce() {
    CalculationModule::buildTables();
    ScreenOffsets::setUp(800, 600, 800, 600);
    return true;
}

// A braced list is evaluated left to right, so the first byte is x and the second y.
TilePoint pointFrom(Input& in) {
    return {in.byte(), in.byte()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = setUpOnce();
    (void)ready;
    Input in(data, size);
    const std::uint16_t wTiles = 1 + in.byte() % 16;
    const std::uint16_t hTiles = 1 + in.byte() % 16;
    // Separate statements fix the order in which the tables are taken from the input. Each length
    // is read just before its bytes: up to 511 for this one, up to 255 for the next two.
    auto til = in.table(in.word() % 512);
    auto sol = in.table(in.byte());
    auto amp = in.table(in.byte());
    auto grid =
        std::make_unique<TileGrid>(std::move(til), std::move(sol), std::move(amp), wTiles, hTiles);

    // A block that may be larger or smaller than the map, placed anywhere.
    Block block{1 + in.byte() % 18, 1 + in.byte() % 18, {}, {}};
    // Each cell takes three bytes, a tile id and a blocked flag, so the largest block of 18 by 18
    // uses 972. The rest is zero when the input runs out.
    for (std::int32_t i = 0; i < block.w * block.h; ++i) {
        block.ids.push_back(static_cast<std::int16_t>(in.word()));
        block.blocked.push_back(in.byte() & 1);
    }
    const std::int32_t x0 = static_cast<std::int8_t>(in.byte());
    const std::int32_t y0 = static_cast<std::int8_t>(in.byte());
    // The first copy stays within both block and map; the second takes an origin from -128 to 127
    // and sides up to 19, so it may reach past either.
    grid->copyFromMap(block, 0, 0, std::min<std::int32_t>(block.w, wTiles),
                      std::min<std::int32_t>(block.h, hTiles));
    grid->copyFromMap(block, x0, y0, in.byte() % 20, in.byte() % 20);

    Level level(std::move(grid));
    // Must come before the loop, as cases 8 and 9 use the sight and light maps through the level.
    level.createLightAndSight();
    // The level took over the grid, so the local pointer is empty from here on and the grid is
    // reached through the level.
    TileGrid& g = level.grid();
    // Each step takes at least four bytes, and a step cut off by the end of the input still runs,
    // with zeros for what is missing.
    while (!in.done()) {
        // The modulus must match the number of cases. Changing it gives saved inputs a different
        // meaning.
        const std::uint8_t op = in.byte() % 12;
        // Signed coordinates reach before the map's origin as well as far beyond its sides.
        const std::int32_t x = static_cast<std::int8_t>(in.byte());
        const std::int32_t y = static_cast<std::int8_t>(in.byte());
        const std::uint32_t mask = in.byte();
        TilePoint out;
        switch (op) {
            case 0:
                g.isCellFree(x, y, mask);
                g.canPlaceAt(x, y);
                g.isSolClear(pointFrom(in));
                break;
            case 1:
                g.tryOccupyCell(x, y, mask);
                g.clearCellFlags(x, y, mask);
                break;
            case 2:
                g.markCellOccupied(x, y);
                g.clearCellOccupied(x, y);
                break;
            case 3:
                g.setDoorState(x, y, mask & 1, mask & 2);
                break;
            case 4:
                g.refreshTileCells(x, y, mask, static_cast<std::int16_t>(in.word()));
                break;
            case 5: {
                // The factors spread the points to about -4736..4699 by -2432..2413, well outside
                // the 800 by 600 screen set up earlier. The resulting cell goes to the lookup
                // unchecked.
                const TilePoint c = g.screenToCell(x * 37, y * 19, mask & 1);
                g.cellAt(c);
                break;
            }
            case 6:
                g.isLineClear(pointFrom(in), pointFrom(in), in.word(), in.byte());
                break;
            case 7:
                g.automapNeighbourShape(x, y);
                g.isAutomapMarked(pointFrom(in));
                g.isAutomapMarkedEmpty(pointFrom(in));
                g.screenDirection(pointFrom(in), pointFrom(in));
                break;
            case 8:
                // The update comes first, so the queries after it run with the sight map just
                // updated from this step's point.
                level.sight()->update(pointFrom(in));
                level.revealAutomapAround(pointFrom(in));
                level.isWallFacingSightArea(mask % 12, x, y);
                level.isHalfWallFacingSightArea(mask % 9, x, y);
                level.isNeighbourInSightArea(mask, x, y);
                break;
            case 9: {
                LightSource light;
                light.initAt({1, 0.5f, 0.25f}, static_cast<std::int8_t>(mask), x * 16, y * 8,
                             in.byte(), in.byte(), 0);
                std::int32_t slot = in.byte();
                level.lights()->addLight(slot, light);
                level.lightPercentAt(pointFrom(in));
                // The colour changes between adding and removing, so the removal is given a light
                // that differs from the one added to that slot.
                light.colour = {0.1f, 0.2f, 0.3f};
                level.lights()->removeLight(light, slot, true);
                break;
            }
            case 10:
                level.findFreeCellNear(pointFrom(in), mask % 40, mask, mask & 1, out);
                break;
            case 11:
                level.findRandomFreeCellAround(pointFrom(in), mask, in.byte() % 4, in.byte() % 20,
                                               out);
                break;
        }
    }
    return 0;
}
