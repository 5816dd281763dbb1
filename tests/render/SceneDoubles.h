// A level scene of plain data and a drawer that records every tile draw, for the renderer tests.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "render/LevelRenderer.h"
#include "render/TileDrawer.h"
#include "render/base/ScreenOffsets.h"
#include "support/SizedPicture.h"

namespace rendertest {

// One drawPart call as it came in. The sheet is held by address only, so a test can compare it
// with the sheet it expects, but must keep that sheet alive while reading through it.
struct Draw {
    const ImageSheet* sheet;
    int frame, x, y, sx, sy, w, h;
    CornerLight light;
};

// The canvas width renderers are built for while it lives; the one before comes back after.
class ScopedCanvasWidth {
  public:
    // The old width is saved in the initialiser, before the body overwrites the static. Nested
    // objects therefore unwind correctly: with 640 set, an 800 inside a 1024 gives back 1024 first
    // and then 640.
    explicit ScopedCanvasWidth(int width) : saved_(ScreenOffsets::canvasWidth) {
        ScreenOffsets::canvasWidth = width;
    }
    ~ScopedCanvasWidth() { ScreenOffsets::canvasWidth = saved_; }
    // A copy would write the saved width back a second time, at the end of its own life, so
    // copying is ruled out.
    ScopedCanvasWidth(const ScopedCanvasWidth&) = delete;
    ScopedCanvasWidth& operator=(const ScopedCanvasWidth&) = delete;

  private:
    int saved_;
};

// Draws, points and masks go to separate lists, so the order within each list is kept but not the
// order between a draw and a mask change.
class RecordingDrawer : public TileDrawer {
  public:
    std::vector<Draw> draws;
    std::vector<std::pair<float, float>> points;
    bool mask[3] = {true, true, true};

    void drawPart(ImageSheet& sheet, int frame, int x, int y, int sx, int sy, int w, int h,
                  const CornerLight& light) override {
        draws.push_back({&sheet, frame, x, y, sx, sy, w, h, light});
    }
    // Only the position is kept; the size is dropped.
    void drawPoint(float x, float y, float size) override { points.emplace_back(x, y); }
    // Keeps the latest mask in the array and the whole history as strings: (true, false, true) is
    // stored as "rb", and a mask with all channels off as an empty string.
    void setColourMask(bool r, bool g, bool b) override {
        mask[0] = r;
        mask[1] = g;
        mask[2] = b;
        masks.push_back(std::string(r ? "r" : "") + (g ? "g" : "") + (b ? "b" : ""));
    }
    std::vector<std::string> masks;
};

// Records entities and markers in the order the queue hands them out.
class RecordingSprites : public SpriteDrawer {
  public:
    std::vector<DrawItem> items;
    void drawSprite(const DrawItem& item) override { items.push_back(item); }
};

// Answers the renderer's questions from public fields and a cell array that the test fills in
// beforehand. Nothing is computed from anything else, so light, vision and sight answers stay as
// set until the test changes them.
class FakeScene : public LevelScene {
  public:
    FakeScene(int type, int level, int width, int height)
        : type_(type),
          level_(level),
          width_(width),
          height_(height),
          cells_(static_cast<std::size_t>(width * height)) {}

    struct Cell {
        int piece = 0;
        int tile = 0;
        Color light{0.5f, 0.5f, 0.5f, 1.0f};
        std::uint8_t vision = 0;
        bool marked = false;
        int neighbourShape = -1;
    };
    // Cells lie column by column: in a scene 4 high, cell (2, 3) is at 2 * 4 + 3 = 11. There is no
    // range check, so x and y must be inside the map.
    Cell& cell(int x, int y) { return cells_[static_cast<std::size_t>(x * height_ + y)]; }
    // Changes tile and piece only; light, vision and marks already set on the cell stay.
    void setTile(int x, int y, int tile, int piece) {
        cell(x, y).tile = tile;
        cell(x, y).piece = piece;
    }

    std::map<int, std::pair<int, int>> amp;  // tile -> (type, flags)
    std::map<SceneList, std::vector<SceneEntity>> lists;
    int heroX = 10, heroY = 10;
    bool dead = false, slowed = false;
    ImageSheet* animated = nullptr;
    int camX = 0, camY = 0;
    bool sightFacing = false;

    int dungeonType() const override { return type_; }
    int levelNumber() const override { return level_; }
    int mapWidth() const override { return width_; }
    int mapHeight() const override { return height_; }
    bool cellAt(int x, int y, SceneCell& out) const override {
        // Outside the map the answer is false and out is left as it was.
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
        const Cell& c = cells_[static_cast<std::size_t>(x * height_ + y)];
        out.piece = static_cast<std::uint16_t>(c.piece);
        out.tile = static_cast<std::uint16_t>(c.tile);
        // The isometric place of the cell: (3, 1) gives left = 32 * (1 - 3) - 32 = -96 and top =
        // 16 * 4 = 64.
        out.left = 32 * (y - x) - 32;
        out.top = 16 * (x + y);
        return true;
    }
    std::uint8_t ampType(int tile) const override {
        auto it = amp.find(tile);
        // A tile without an entry answers 0, so a test lists only the tiles it cares about.
        return it == amp.end() ? 0 : static_cast<std::uint8_t>(it->second.first);
    }
    std::uint8_t ampFlags(int tile) const override {
        auto it = amp.find(tile);
        return it == amp.end() ? 0 : static_cast<std::uint8_t>(it->second.second);
    }
    bool isAutomapMarked(int x, int y) const override { return at(x, y).marked; }
    bool isAutomapMarkedEmpty(int x, int y) const override { return false; }
    int automapNeighbourShape(int x, int y) const override { return at(x, y).neighbourShape; }
    bool isCellFree(int x, int y, std::uint32_t mask) const override { return false; }
    // The request is only logged; light() goes on returning the colour stored in the cell.
    void updateLight(int x, int y) override { lightUpdates.emplace_back(x, y); }
    Color light(int x, int y) const override { return at(x, y).light; }
    std::uint8_t visionBits(int x, int y) const override {
        // Checked here because at() does not check, so positions beyond the edge read as unseen.
        return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0 : at(x, y).vision;
    }
    // This answer and the next two share one switch and ignore their coordinates.
    bool isWallFacingSightArea(int, int, int) const override { return sightFacing; }
    bool isHalfWallFacingSightArea(int, int, int) const override { return sightFacing; }
    bool isNeighbourInSightArea(int, int, int) const override { return sightFacing; }
    int cameraX() const override { return camX; }
    int cameraY() const override { return camY; }
    int heroCellX() const override { return heroX; }
    int heroCellY() const override { return heroY; }
    bool heroDead() const override { return dead; }
    bool worldSlowed() const override { return slowed; }
    ImageSheet* animatedSheet() const override { return animated; }
    void entities(SceneList list, std::vector<SceneEntity>& out) const override {
        auto it = lists.find(list);
        // Appends, keeping what out already holds; a list the test never filled adds nothing.
        if (it != lists.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    }

    std::vector<std::pair<int, int>> lightUpdates;

  private:
    const Cell& at(int x, int y) const { return cells_[static_cast<std::size_t>(x * height_ + y)]; }
    int type_, level_, width_, height_;
    std::vector<Cell> cells_;
};

// Tile sheets without textures: pieces 0..n-1 with the wall frames given per piece.
inline TileSheets sizedSheets(int pieces, int wallHeight, const std::map<int, int>& kinds) {
    TileSheets s;
    s.floorSheet = testsupport::sizedSheet(64, 32, pieces);
    // -1 marks a piece without a frame of that kind, and stays for pieces that kinds does not
    // name.
    s.leftFrameOfPiece.assign(static_cast<std::size_t>(pieces), -1);
    s.rightFrameOfPiece.assign(static_cast<std::size_t>(pieces), -1);
    s.wholeFrameOfPiece.assign(static_cast<std::size_t>(pieces), -1);
    int left = 0, right = 0, whole = 0;
    // The map runs in ascending piece order and each kind counts its own frames: {2: 1, 3: 2, 5:
    // 1} gives left frames 0 and 1 to pieces 2 and 5, and right frame 0 to piece 3. Keys must be
    // below pieces, as the vectors are indexed unchecked.
    for (const auto& [piece, kind] : kinds) {
        if (kind == 1) s.leftFrameOfPiece[piece] = static_cast<std::int16_t>(left++);
        if (kind == 2) s.rightFrameOfPiece[piece] = static_cast<std::int16_t>(right++);
        if (kind == 3) s.wholeFrameOfPiece[piece] = static_cast<std::int16_t>(whole++);
    }
    // At least one frame is asked for, so the sheet is not made with zero frames when no piece
    // uses that kind.
    s.leftSheet = testsupport::sizedSheet(32, wallHeight, std::max(left, 1));
    s.rightSheet = testsupport::sizedSheet(32, wallHeight, std::max(right, 1));
    s.wholeSheet = testsupport::sizedSheet(64, wallHeight, std::max(whole, 1));
    s.overlaySheet = testsupport::sizedSheet(64, 160, 8);
    s.baseExtSheet = testsupport::sizedSheet(64, 32, 12);
    return s;
}

}  // namespace rendertest
