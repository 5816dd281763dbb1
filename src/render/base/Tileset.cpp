// Building the tile sheets: palettes, pieces, composition of floors and walls, page packing and
// the animated floor tiles.
#include "render/base/Tileset.h"

#include <algorithm>
#include <cstring>

#include "common/Errors.h"
#include "common/LoaderError.h"
#include "common/ResourceLoaders.h"
#include "gfx/AcelData.h"
#include "gfx/DecodeBuffer.h"
#include "gfx/ImageLoader.h"
#include "gfx/ImageSheet.h"
#include "gfx/PictureLoaders.h"
#include "gfx/TextureBuild.h"
#include "render/base/AnimTilePalette.h"
#include "render/base/TilePageSink.h"
#include "render/base/TilesetTables.h"

namespace {

// Decodes 32 x 32 tile blocks, composes them into floor and wall cells on RGBA pages and hands
// each page to the sink as a texture. buildLevelTextures and buildAnimTiles follow one path:
// reset, load palettes, load the block and piece files, then buildBlockPages, which lays the cells
// out through TilePagePlan and draws them with composePiece, drawBlock or drawOverlayFrame. The
// palettes, pieces, block data and page buffer are members shared by these steps, so their order
// matters, and a closing reset drops them once the sheets are built.
constexpr int kBlock = 32;

// Which part of a block is drawn.
enum Triangle : int {
    kWholeBlock = 0,
    kWithoutUpperLeft = 1,   // the floor's left block under a left wall
    kWithoutUpperRight = 2,  // the floor's right block under a right wall
    kOnlyUpperLeft = 3,      // what the floor left out, for the left wall half
    kOnlyUpperRight = 4,
};

// Row 0 takes all 32 pixels and each row down loses two, so row 15 keeps x = 0 and 1; from row 16
// on the triangle is empty.
bool inUpperLeft(int x, int y) {
    return y < 16 && x <= 31 - 2 * y;
}

// Mirror image of inUpperLeft: row 15 keeps x = 30 and 31.
bool inUpperRight(int x, int y) {
    return y < 16 && x >= 2 * y;
}

// The Without and Only values test the same triangle, so a floor and its wall half split the block
// with no pixel drawn twice or lost; any other value draws the whole block.
bool drawn(int triangle, int x, int y) {
    switch (triangle) {
        case kWithoutUpperLeft:
            return !inUpperLeft(x, y);
        case kWithoutUpperRight:
            return !inUpperRight(x, y);
        case kOnlyUpperLeft:
            return inUpperLeft(x, y);
        case kOnlyUpperRight:
            return inUpperRight(x, y);
        default:
            return true;
    }
}

// Kind 3 has a wall on both sides, so it counts here and in hasRightWall. The kinds must match the
// switch in buildLevelTextures, or a floor would lose a triangle that no wall sheet supplies.
bool hasLeftWall(const MinPiece& p) {
    return p.kind == 1 || p.kind == 3;
}

bool hasRightWall(const MinPiece& p) {
    return p.kind == 2 || p.kind == 3;
}

[[noreturn]] void animFailed(int firstType, int secondType, int firstVariant) {
    char text[160];
    std::snprintf(text, sizeof text, "Failed to create %s: %i, %i, %i, %i.", "anim tiles", 0,
                  firstType, secondType, firstVariant);
    throw gfxerror::gfxError(text);
}

}  // namespace

Tileset::Tileset(TilePageSink& sink) : sink_(sink) {}

Tileset::~Tileset() = default;

// Runs before and after a build: the first call clears what a build that ended in an exception
// left behind, the last drops the source files. blocksPerPiece_ is left as it is, since both
// builders set it before reading pieces.
void Tileset::reset() {
    minData_.reset();
    celData_.reset();
    overlayData_.reset();
    for (RgbaTable& p : palettes_) p = RgbaTable{};
    animationPalette_ = RgbaTable{};
    pieces_.clear();
    leftPieces_.clear();
    rightPieces_.clear();
    wholePieces_.clear();
    pageBuffer_.clear();
    pageBuffer_.shrink_to_fit();
    animationMode_ = 0;
    animationStep_ = 0;
    overlay_ = false;
    checkerboard_ = false;
}

void Tileset::loadPalette(int slot, int dungeonType, int variant) {
    const std::string file = tileset::levelPaletteFile(dungeonType, variant);
    // Images built later (the void-edge sheet) take the level palette from the loader.
    if (slot == 0) ImageLoader::instance().setPalette(file);
    FileData bytes = loadRawFile(file);
    // 256 entries of three bytes make 768; a shorter file would be read past its end below.
    if (bytes.empty() || bytes.size < 768)
        raiseCannotRead(resourceKindWord(ResourceKind::Palette), file);
    RgbaTable& table = palettes_[slot];
    for (int i = 0; i < 256; ++i) {
        // The tile pages take the file's colours as they stand.
        table[i] = {bytes.data[3 * i], bytes.data[3 * i + 1], bytes.data[3 * i + 2], 255};
    }
}

void Tileset::buildPieces(int dungeonType) {
    const tileset::TypeFiles& files = tileset::typeFiles(dungeonType);
    blocksPerPiece_ = files.blocksPerPiece;
    // Needs palettes_[0] loaded, as loadPalette sets each alpha to 255. For type 3, entries 1..31
    // become see-through in the level sheets, while buildAnimTiles skips this step and draws them
    // opaque. A first entry of 0 means there are none to clear.
    for (int i = files.firstClearEntry; files.firstClearEntry > 0 && i <= files.lastClearEntry; ++i)
        palettes_[0][i][3] = 0;
    overlay_ = tileset::hasOverlay(dungeonType);

    celData_ = std::make_unique<TileCelData>();
    loadAnimation(files.cel, *celData_);
    loadResourceFile(files.min, blocksPerPiece_, ResourceKind::LevelMin, minData_);
    if (!minData_) raiseCannotRead(resourceKindWord(ResourceKind::LevelMin), files.min);
    pieces_ = minpieces::read(minData_->data(), minData_->size(), blocksPerPiece_);
    if (overlay_) {
        overlayData_ = std::make_unique<AcelData>();
        loadAnimation(files.overlay, *overlayData_);
    }
}

// The low 16 bits of value decide: 0x8001 reads as a negative 16-bit number and is skipped just as
// 0 is, while 5 decodes frame 5.
void Tileset::drawBlock(std::int32_t value, const RgbaTable& palette, std::uint8_t* page,
                        int pageWidth, int cellX, int cellY, int triangle) {
    // Empty blocks and blocks flagged in bit 15 draw nothing.
    if (static_cast<std::int16_t>(value) <= 0) return;
    DecodeBuffer block(kBlock, kBlock);
    if (!celData_ || !celData_->decodeFrame(static_cast<std::uint16_t>(value & 0x7FFF), block))
        return;
    for (int y = 0; y < kBlock; ++y) {
        for (int x = 0; x < kBlock; ++x) {
            if (!drawn(triangle, x, y)) continue;
            // Drops texels with an even x + y. A block is 32 wide, an even number, so the pattern
            // runs on unbroken from the left block into the right one.
            if (checkerboard_ && ((x + y) & 1) == 0) continue;
            std::uint8_t* texel =
                page + (static_cast<std::size_t>(cellY + y) * pageWidth + cellX + x) * 4;
            const std::int16_t index = block.cell(x, y);
            if (index < 256) {
                std::memcpy(texel, palette[static_cast<std::size_t>(index)].data(), 4);
            } else {
                texel[3] = 0;
            }
        }
    }
}

void Tileset::composePiece(const MinPiece& piece, BlockKind kind, std::uint8_t* page, int pageWidth,
                           int cellX, int cellY) {
    // Blocks come in two columns, so 10 give 5 rows and 16 give 8; the bottom row, 4 or 7, holds
    // the floor.
    const int rows = blocksPerPiece_ / 2;
    const int floorRow = rows - 1;
    const RgbaTable& palette = palettes_[0];
    auto block = [&](int column, int row) { return minpieces::blockValue(piece, column, row); };
    switch (kind) {
        case Floor:
            drawBlock(block(0, floorRow), palette, page, pageWidth, cellX, cellY,
                      hasLeftWall(piece) ? kWithoutUpperLeft : kWholeBlock);
            drawBlock(block(1, floorRow), palette, page, pageWidth, cellX + kBlock, cellY,
                      hasRightWall(piece) ? kWithoutUpperRight : kWholeBlock);
            break;
        case LeftHalf:
        case RightHalf:
        case WholePiece: {
            const bool left = kind != RightHalf;
            const bool right = kind != LeftHalf;
            // A right half sits alone in a 32-wide cell, so its column starts at cellX; in a whole
            // piece it follows the left column.
            const int rightX = kind == WholePiece ? cellX + kBlock : cellX;
            for (int r = 0; r < floorRow; ++r) {
                if (left)
                    drawBlock(block(0, r), palette, page, pageWidth, cellX, cellY + kBlock * r,
                              kWholeBlock);
                if (right)
                    drawBlock(block(1, r), palette, page, pageWidth, rightX, cellY + kBlock * r,
                              kWholeBlock);
            }
            // The wall cell is as tall as the piece, and its last row gets just the triangles that
            // the Floor case left out.
            const int floorY = cellY + kBlock * floorRow;
            if (left)
                drawBlock(block(0, floorRow), palette, page, pageWidth, cellX, floorY,
                          kOnlyUpperLeft);
            if (right)
                drawBlock(block(1, floorRow), palette, page, pageWidth, rightX, floorY,
                          kOnlyUpperRight);
            break;
        }
        default:
            break;
    }
}

void Tileset::drawOverlayFrame(int frame, std::uint8_t* page, int pageWidth, int cellX, int cellY) {
    if (!overlayData_) return;
    const int w = overlayData_->frameWidth();
    const int h = overlayData_->frameHeight();
    DecodeBuffer buffer(static_cast<std::uint16_t>(h), static_cast<std::uint16_t>(w));
    overlayData_->decodeFrame(static_cast<std::uint32_t>(frame), buffer);
    // Coded frames are stored bottom row first.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Flips the frame: with h = 32, page row 0 reads buffer row 31.
            const std::int16_t index = buffer.cell(x, h - 1 - y);
            std::uint8_t* texel =
                page + (static_cast<std::size_t>(cellY + y) * pageWidth + cellX + x) * 4;
            if (index < 256)
                std::memcpy(texel, palettes_[0][static_cast<std::size_t>(index)].data(), 4);
            else
                texel[3] = 0;
        }
    }
}

std::unique_ptr<ImageSheet> Tileset::buildBlockPages(BlockKind kind, const std::vector<int>& cells,
                                                     int cellWidth, int cellHeight) {
    const TilePagePlan plan =
        TilePagePlan::make(static_cast<int>(cells.size()), cellWidth, cellHeight);
    // No cells means no sheet: a dungeon type without left walls, say, ends up with a null
    // leftSheet.
    if (plan.pages.empty()) return nullptr;
    auto build = std::make_unique<SheetBuild>(static_cast<int>(plan.pages.size()));
    build->setSize(true, cellWidth, cellHeight);
    build->columnsPerPage = plan.cellsPerRow;
    build->rowsPerPage = plan.rowsPerPage;
    build->frameCount = static_cast<int>(cells.size());
    build->framesPerPage = plan.cellsPerPage;
    pageBuffer_.resize(static_cast<std::size_t>(kTilePageSide) * kTilePageSide * 4);
    for (std::size_t p = 0; p < plan.pages.size(); ++p) {
        const TilePage& page = plan.pages[p];
        std::fill(pageBuffer_.begin(), pageBuffer_.end(), 0);
        for (int k = 0; k < page.cellCount; ++k) {
            // A page narrower than 1024 holds a single row, so these positions agree with
            // columnsPerPage above: 5 floors need 320 texels, get 512 and 8 columns, and cells
            // 0..4 stay in row 0.
            const int cellX = (k % page.columns) * cellWidth;
            const int cellY = (k / page.columns) * cellHeight;
            const int n = page.firstCell + k;
            const int item = cells[static_cast<std::size_t>(n)];
            if (kind == Overlay) {
                drawOverlayFrame(item, pageBuffer_.data(), page.width, cellX, cellY);
            } else if (kind == Animated) {
                // Every fourth frame moves the cycled colours one step on.
                if (n % animtiles::kSourceFloors == 3) {
                    // The step is applied before the frame is drawn: frame 3 gets step 0, frame 7
                    // step 1, up to frame 123 with step 30, and the frames between keep the
                    // palette last made.
                    animtiles::applyStep(animationPalette_, palettes_[0], palettes_[1],
                                         animationMode_, animationStep_);
                    animationStep_ = (animationStep_ + 1) % animtiles::kCycleLength;
                }
                // The cell stays transparent but keeps its place, so later frame numbers do not
                // shift.
                if (item < 0 || item >= static_cast<int>(pieces_.size())) continue;
                const MinPiece& piece = pieces_[static_cast<std::size_t>(item)];
                const int floorRow = blocksPerPiece_ / 2 - 1;
                drawBlock(minpieces::blockValue(piece, 0, floorRow), animationPalette_,
                          pageBuffer_.data(), page.width, cellX, cellY, kWholeBlock);
                drawBlock(minpieces::blockValue(piece, 1, floorRow), animationPalette_,
                          pageBuffer_.data(), page.width, cellX + kBlock, cellY, kWholeBlock);
            } else {
                composePiece(pieces_[static_cast<std::size_t>(item)], kind, pageBuffer_.data(),
                             page.width, cellX, cellY);
            }
        }
        // The drawer leaves out the bands of a part that show nothing or lie under later
        // opaque parts.
        // Floors whose texels all lie in their diamond are drawn as the diamond.
        for (int k = 0; k < page.cellCount; ++k) {
            // Runs after the whole page is drawn and before the buffer is wiped for the next one;
            // going through k in order keeps entry n of diamonds with frame n.
            const int cellX = (k % page.columns) * cellWidth;
            const int cellY = (k / page.columns) * cellHeight;
            appendFrameBands(pageBuffer_.data(), page.width, page.height, cellX, cellY, cellWidth,
                             cellHeight, build->bands);
            build->diamonds.push_back(visibleInsideDiamond(
                pageBuffer_.data(), page.width, page.height, cellX, cellY, cellWidth, cellHeight));
        }
        build->pageWidths[p] = static_cast<float>(page.width);
        build->pageHeights[p] = static_cast<float>(page.height);
        // The buffer is overwritten for the next page, so the sink has to take the texels before
        // it returns.
        build->textureIds[p] = sink_.upload(pageBuffer_.data(), page.width, page.height);
    }
    return std::make_unique<ImageSheet>(std::move(build));
}

std::unique_ptr<TileSheets> Tileset::buildLevelTextures(int dungeonType, int paletteVariant) {
    reset();
    loadPalette(0, dungeonType, paletteVariant);
    buildPieces(dungeonType);

    auto sheets = std::make_unique<TileSheets>();
    sheets->dungeonType = dungeonType;
    sheets->overlay = overlay_;
    const std::size_t count = pieces_.size();
    // -1 marks a piece without that kind of wall; frameOf gives the same for a piece past the
    // table.
    sheets->leftFrameOfPiece.assign(count, -1);
    sheets->rightFrameOfPiece.assign(count, -1);
    sheets->wholeFrameOfPiece.assign(count, -1);
    // Each piece gets a floor frame under its own number, so floors need no lookup table; walls
    // are numbered by order of appearance. Kinds 0, 1, 3, 1 give left frames -1, 0, -1, 1 and
    // whole frames -1, -1, 0, -1.
    std::vector<int> floors(count);
    for (std::size_t n = 0; n < count; ++n) {
        floors[n] = static_cast<int>(n);
        switch (pieces_[n].kind) {
            case 1:
                sheets->leftFrameOfPiece[n] = static_cast<std::int16_t>(leftPieces_.size());
                leftPieces_.push_back(static_cast<int>(n));
                break;
            case 2:
                sheets->rightFrameOfPiece[n] = static_cast<std::int16_t>(rightPieces_.size());
                rightPieces_.push_back(static_cast<int>(n));
                break;
            case 3:
                sheets->wholeFrameOfPiece[n] = static_cast<std::int16_t>(wholePieces_.size());
                wholePieces_.push_back(static_cast<int>(n));
                break;
            default:
                break;
        }
    }
    // 160 for 10 blocks a piece, 256 for 16.
    const int wallHeight = kBlock * (blocksPerPiece_ / 2);
    sheets->floorSheet = buildBlockPages(Floor, floors, 2 * kBlock, kBlock);
    sheets->leftSheet = buildBlockPages(LeftHalf, leftPieces_, kBlock, wallHeight);
    sheets->rightSheet = buildBlockPages(RightHalf, rightPieces_, kBlock, wallHeight);
    sheets->wholeSheet = buildBlockPages(WholePiece, wholePieces_, 2 * kBlock, wallHeight);
    if (overlay_ && overlayData_ && overlayData_->loaded()) {
        std::vector<int> frames(overlayData_->frameCount());
        for (std::size_t f = 0; f < frames.size(); ++f) frames[f] = static_cast<int>(f);
        sheets->overlaySheet = buildBlockPages(Overlay, frames, overlayData_->frameWidth(),
                                               overlayData_->frameHeight());
    }
    sheets->baseExtSheet =
        sink_.acelSheet(0, tileset::kBaseExtensionFrames, tileset::kBaseExtensionFile);
    if (!sheets->baseExtSheet) {
        char text[160];
        std::snprintf(text, sizeof text, "Failed to create ACEL texture %s: %s.", "base exts",
                      tileset::kBaseExtensionFile);
        throw gfxerror::gfxError(text);
    }
    reset();
    return sheets;
}

std::unique_ptr<ImageSheet> Tileset::buildAnimTiles(int mode, int firstType, int firstVariant,
                                                    int secondType, int secondVariant,
                                                    bool checkerboard) {
    reset();
    loadPalette(0, firstType, firstVariant);
    // Both palettes are loaded whatever the mode, so the second type's file must be readable even
    // in Rotate mode. Loading slot 0 has also switched the image loader to the first type's
    // palette.
    loadPalette(1, secondType, secondVariant);
    animationMode_ = mode;
    checkerboard_ = checkerboard;
    // The files below are fixed to l3, whose pieces have 10 blocks; buildPieces is not used, so no
    // palette entries are cleared.
    blocksPerPiece_ = 10;
    celData_ = std::make_unique<TileCelData>();
    loadAnimation("levels\\l3data\\l3.cel", *celData_);
    loadResourceFile("levels\\l3data\\l3.min", blocksPerPiece_, ResourceKind::LevelMin, minData_);
    if (!minData_)
        raiseCannotRead(resourceKindWord(ResourceKind::LevelMin), "levels\\l3data\\l3.min");
    pieces_ = minpieces::read(minData_->data(), minData_->size(), blocksPerPiece_);
    // Starts as a full copy, because applyStep writes entries 1..30 alone and nothing in mode
    // None; the other entries keep these colours.
    animationPalette_ = palettes_[0];
    animationStep_ = 0;
    // 31 steps of 4 floors make 124 frames; frame 5 takes the second source, piece 97, which is
    // index 96.
    std::vector<int> frames(animtiles::kFrameCount);
    for (int k = 0; k < animtiles::kFrameCount; ++k) {
        // A source floor the MIN is too short for stays an empty cell.
        const int piece = animtiles::kSourcePieces[k % animtiles::kSourceFloors] - 1;
        frames[static_cast<std::size_t>(k)] = piece < static_cast<int>(pieces_.size()) ? piece : -1;
    }
    std::unique_ptr<ImageSheet> sheet = buildBlockPages(Animated, frames, 2 * kBlock, kBlock);
    reset();
    if (!sheet) animFailed(firstType, secondType, firstVariant);
    return sheet;
}
