// The checks of a dungeon type's tile CEL and MIN before its level is built.
#include "world/assets/TileFilesCheck.h"

#include <memory>
#include <string>
#include <vector>

#include "common/ArchiveSet.h"
#include "common/DataBuffer.h"
#include "common/LoaderError.h"
#include "common/Log.h"
#include "common/ResourceLoaders.h"
#include "formats/MinPieces.h"
#include "gfx/TileCelData.h"
#include "render/base/TilesetTables.h"

namespace tilefiles {
namespace {

// The log line must come first, because raiseCannotRead does not come back. Since this never
// returns, checkPieces needs no return after a refusal and the first damage found ends the check.
[[noreturn]] void refuseMin(const std::string& path, const std::string& reason) {
    Log::writeLine("WORLD: Tile pieces " + path + " are damaged: " + reason + ".");
    raiseCannotRead(resourceKindWord(ResourceKind::LevelMin), path);
}

// The pieces must be whole, name only blocks the CEL has, and draw something.
void checkPieces(const std::string& path, const DataBuffer& min, int blocksPerPiece,
                 std::uint32_t celBlocks) {
    // Each block entry is two bytes, so a piece of 10 blocks takes 20 bytes and a file of 50 bytes
    // is refused. An empty file needs its own test, since 0 % 20 is 0.
    const std::size_t pieceBytes = 2 * static_cast<std::size_t>(blocksPerPiece);
    if (min.size() == 0 || min.size() % pieceBytes != 0) {
        refuseMin(path, std::to_string(min.size()) + " bytes, not whole pieces of " +
                            std::to_string(pieceBytes));
    }
    const std::vector<MinPiece> pieces = minpieces::read(min.data(), min.size(), blocksPerPiece);
    bool drawn = false;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        for (std::int16_t frame : pieces[p].blockFrames) {
            // Zero and negative entries draw nothing. Skipping them here also keeps the unsigned
            // cast below from turning -1 into a huge block number.
            if (frame <= 0) continue;
            // Block numbers count from 1, so the block count itself is still allowed: with 40
            // blocks, 40 passes and 41 is refused.
            if (static_cast<std::uint32_t>(frame) > celBlocks) {
                refuseMin(path, "piece " + std::to_string(p) + " names block " +
                                    std::to_string(frame) + " of a CEL of " +
                                    std::to_string(celBlocks));
            }
            drawn = true;
        }
    }
    // A file of whole pieces holding only zeros gets through the loop, so it is caught here.
    if (!drawn) refuseMin(path, "no piece has a block to draw");
}

}  // namespace

// Returns normally only when both files pass. The CEL is loaded first because checkPieces needs
// its block count as the upper limit for the entries of the MIN.
void check(int dungeonType) {
    const tileset::TypeFiles& files = tileset::typeFiles(dungeonType);
    // The CEL logs its own refusal.
    TileCelData cel;
    FileData celFile = ArchiveSet::instance().readFile(files.cel);
    if (celFile.empty() || !cel.load(std::move(celFile))) raiseCannotRead("animation", files.cel);

    std::unique_ptr<DataBuffer> min;
    loadResourceFile(files.min, files.blocksPerPiece, ResourceKind::LevelMin, min);
    if (!min) raiseCannotRead(resourceKindWord(ResourceKind::LevelMin), files.min);
    checkPieces(files.min, *min, files.blocksPerPiece, cel.blockCount());
}

}  // namespace tilefiles
