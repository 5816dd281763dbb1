// The level renderers of each dungeon type: the town, type 2, types 1 and 5, types 3 and 6, and
// type 4; and the choice of one by dungeon type.
#pragma once
#include <array>
#include <memory>

#include "render/LevelRenderer.h"

// The town: every floor and wall unlit on level 0, walls 256 pixels high.
class TownRenderer : public LevelRenderer {
  public:
    TownRenderer(LevelScene& scene, const TileSheets& sheets, TileDrawer& drawer);
    void drawCell(int row, int column) override;
};

// Type 2: see-through walls and the overlay's special wall parts at even cells.
class Type2Renderer : public LevelRenderer {
  public:
    Type2Renderer(LevelScene& scene, const TileSheets& sheets, TileDrawer& drawer);
    void drawCell(int row, int column) override;
    void drawSpecialPart(const DrawItem& item) override;
};

// Types 1 and 5: special parts in two lit strips, and on some levels void edges and dust.
class Type15Renderer : public LevelRenderer {
  public:
    static constexpr int kDustCount = 200;
    struct Dust {
        float x, y, vx, vy, size;
    };

    Type15Renderer(LevelScene& scene, const TileSheets& sheets, TileDrawer& drawer);
    void beginCells() override;
    void drawCell(int row, int column) override;
    void drawSpecialPart(const DrawItem& item) override;
    void advanceAnimation(int ms) override;

    int ambientMode() const { return ambientMode_; }
    const Dust& dust(int n) const { return dust_[static_cast<std::size_t>(n)]; }

  private:
    void queueSpecialParts(int x, int y, int tile, int ampFlags, int screenX, int screenY);
    void drawStrip(const DrawItem& item, int column, int dx, int x, int y, int leftX, int leftY,
                   int rightX, int rightY);

    int ambientMode_ = 0;
    std::array<Dust, kDustCount> dust_{};
};

// The clock of an animated floor sheet: a step every stepLength ms over the sheet's frames.
struct AnimatedSheetClock {
    int step = 0;
    int elapsed = 0;
    int stepLength = 75;
    int nextStepAt = 75;
    // A value of -1337 restarts the animation when restart is set.
    void advance(int ms, int frameCount, bool restart);
    // The cell's frame: each 2 x 2 block of cells shows the four source floors.
    int frameOf(int x, int y) const { return (x & 1 ? 2 : 0) + (y & 1 ? 1 : 0) + 4 * step; }
};

// Types 3 and 6: animated floors under their cycled colours, back-sorted wall pieces and the
// marked tiles' corner lighting.
class Type36Renderer : public LevelRenderer {
  public:
    Type36Renderer(LevelScene& scene, const TileSheets& sheets, TileDrawer& drawer);
    void drawCell(int row, int column) override;
    void drawQueuedWall(const DrawItem& item) override;
    void drawQueuedAnimation(const DrawItem& item) override { drawAnimatedPart(item); }
    void advanceAnimation(int ms) override;

    const AnimatedSheetClock& clock() const { return clock_; }
    static bool isBackSorted(int piece);
    static bool hasAnimatedFloor(int piece);

  private:
    void drawMarkedWall(const DrawItem& item);

    AnimatedSheetClock clock_;
};

// Type 4: animated floors on its lava tiles and an animated part over marked tiles.
class Type4Renderer : public LevelRenderer {
  public:
    Type4Renderer(LevelScene& scene, const TileSheets& sheets, TileDrawer& drawer);
    void drawCell(int row, int column) override;
    void drawQueuedAnimation(const DrawItem& item) override;
    void advanceAnimation(int ms) override;
    virtual void drawAnimatedOverlay(const DrawItem& item);

    const AnimatedSheetClock& clock() const { return clock_; }

  private:
    AnimatedSheetClock clock_;
};

// The renderer of a dungeon type; null for a type above 6.
std::unique_ptr<LevelRenderer> makeLevelRenderer(LevelScene& scene, const TileSheets& sheets,
                                                 TileDrawer& drawer);
