// A short DUN file would otherwise read as a block of empty cells; the builders need the
// whole block, so it is refused like a missing file.
#include "world/DunBlock.h"

#include "common/LoaderError.h"
#include "common/Log.h"
#include "common/ResourceLoaders.h"

namespace {

// Turns the raw bytes of a layout file into a grid of signed cells, with load fetching the file
// and parse checking and decoding it. Words are little-endian, low byte first, so the bytes 10 and
// 1 read as 266. The caller must make sure that offset + 1 lies inside the buffer, which parse
// does with its two size checks.
std::uint16_t wordAt(const std::uint8_t* bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

[[noreturn]] void refuse(const std::string& name, const std::string& reason) {
    Log::writeLine("WORLD: Layout " + name + " is damaged: " + reason + ".");
    raiseCannotRead(resourceKindWord(ResourceKind::LevelDun), name);
}

}  // namespace

DunBlock DunBlock::parse(const std::uint8_t* bytes, std::size_t size, const std::string& name) {
    if (!bytes || size < 4) refuse(name, "no header");
    DunBlock block;
    block.width_ = wordAt(bytes, 0);
    block.height_ = wordAt(bytes, 2);
    std::size_t cells = static_cast<std::size_t>(block.width_) * block.height_;
    // Checked before the resize, so a header claiming too many cells allocates nothing. A 3 x 2
    // block needs 4 + 12 = 16 bytes.
    if (size < 4 + 2 * cells) {
        refuse(name, std::to_string(size) + " bytes for " + std::to_string(block.width_) + " x " +
                         std::to_string(block.height_) + " cells");
    }
    block.cells_.resize(cells);
    for (std::size_t k = 0; k < cells; ++k)
        block.cells_[k] = static_cast<std::int16_t>(wordAt(bytes, 4 + 2 * k));
    return block;
}

DunBlock DunBlock::load(const std::string& path) {
    FileData file = loadRawFile(path);
    if (file.empty()) raiseCannotRead(resourceKindWord(ResourceKind::LevelDun), path);
    return parse(file.data.get(), static_cast<std::size_t>(file.size), path);
}

std::int16_t DunBlock::cell(int u, int v) const {
    if (u < 0 || v < 0 || u >= width_ || v >= height_) return 0;
    // Rows lie one after another: in a block 16 wide, cell (3, 2) is entry 35.
    return cells_[static_cast<std::size_t>(v) * width_ + u];
}
