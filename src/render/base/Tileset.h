// The tileset: turns a dungeon type's MIN pieces and level-tile blocks into floor, wall and
// overlay sheets packed in RGBA pages, and builds the colour-cycled animated floor tiles.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/RgbaTable.h"
#include "gfx/TileCelData.h"
#include "render/base/TilePagePlan.h"
#include "render/base/TileSheets.h"
#include "formats/MinPieces.h"

class AcelData;
class DataBuffer;
class ImageSheet;
class SheetBuild;
class TilePageSink;

class Tileset {
  public:
    // Block kinds being built.
    enum BlockKind : int {
        Floor = 5,
        LeftHalf = 2,
        RightHalf = 3,
        WholePiece = 4,
        Overlay = 6,
        Animated = 7
    };

    explicit Tileset(TilePageSink& sink);
    ~Tileset();
    Tileset(const Tileset&) = delete;
    Tileset& operator=(const Tileset&) = delete;

    std::unique_ptr<TileSheets> buildLevelTextures(int dungeonType, int paletteVariant);
    std::unique_ptr<ImageSheet> buildAnimTiles(int mode, int firstType, int firstVariant,
                                               int secondType, int secondVariant,
                                               bool checkerboard);
    // Clears the palettes, the loaded files and the flags.
    void reset();

    // Draws one piece's part into an RGBA cell of a page (exposed for tests).
    void composePiece(const MinPiece& piece, BlockKind kind, std::uint8_t* page, int pageWidth,
                      int cellX, int cellY);

  private:
    void loadPalette(int slot, int dungeonType, int variant);
    void buildPieces(int dungeonType);
    std::unique_ptr<ImageSheet> buildBlockPages(BlockKind kind, const std::vector<int>& cells,
                                                int cellWidth, int cellHeight);
    void drawBlock(std::int32_t value, const RgbaTable& palette, std::uint8_t* page, int pageWidth,
                   int cellX, int cellY, int triangle);
    void drawOverlayFrame(int frame, std::uint8_t* page, int pageWidth, int cellX, int cellY);

    TilePageSink& sink_;
    std::unique_ptr<DataBuffer> minData_;
    std::unique_ptr<TileCelData> celData_;
    std::unique_ptr<AcelData> overlayData_;
    RgbaTable palettes_[2]{};
    RgbaTable animationPalette_{};
    std::vector<MinPiece> pieces_;
    std::vector<int> leftPieces_;
    std::vector<int> rightPieces_;
    std::vector<int> wholePieces_;
    int blocksPerPiece_ = 10;
    std::vector<std::uint8_t> pageBuffer_;
    int animationMode_ = 0;
    int animationStep_ = 0;
    bool overlay_ = false;
    bool checkerboard_ = false;
};
