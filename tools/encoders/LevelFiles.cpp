// The level files are flat arrays; the writers only fix their byte order and record sizes.
#include "encoders/LevelFiles.h"

namespace encoders {
namespace {

// Low byte first whatever the host's byte order: 0x1234 becomes 34 12.
void appendU16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

}  // namespace

// Records follow each other without a header, so tile id t starts at byte (t - 1) * 8.
Bytes encodeTil(const std::vector<TilRecord>& tiles) {
    Bytes out;
    out.reserve(tiles.size() * 8);
    for (const TilRecord& t : tiles)
        for (std::uint16_t piece : t) appendU16(out, piece);
    return out;
}

Bytes encodeSol(const std::vector<std::uint8_t>& pieceFlags) {
    return pieceFlags;
}

// The fields are pushed one by one, shape first, so the struct's layout in memory doesn't matter.
Bytes encodeAmp(const std::vector<AmpEntry>& tiles) {
    Bytes out;
    out.reserve(tiles.size() * 2);
    for (const AmpEntry& e : tiles) {
        out.push_back(e.shape);
        out.push_back(e.flags);
    }
    return out;
}

// Every piece takes exactly 2 * blocksPerPiece bytes, padded or cut, so a piece is found by its
// number alone: with 10 blocks, piece 3 starts at byte 60.
Bytes encodeMin(const std::vector<MinPieceValues>& pieces, int blocksPerPiece) {
    Bytes out;
    out.reserve(pieces.size() * 2 * static_cast<std::size_t>(blocksPerPiece));
    for (const MinPieceValues& piece : pieces) {
        for (int k = 0; k < blocksPerPiece; ++k)
            appendU16(out,
                      k < static_cast<int>(piece.size()) ? piece[static_cast<std::size_t>(k)] : 0);
    }
    return out;
}

// The size comes first as two words. Cells missing from the list are written as 0 and extra ones
// ignored, so the length always matches the size; a cell of -1 is stored as 0xFFFF.
Bytes encodeDun(int width, int height, const std::vector<std::int16_t>& cells) {
    Bytes out;
    appendU16(out, static_cast<std::uint16_t>(width));
    appendU16(out, static_cast<std::uint16_t>(height));
    std::size_t count = static_cast<std::size_t>(width) * height;
    for (std::size_t k = 0; k < count; ++k)
        appendU16(out, static_cast<std::uint16_t>(k < cells.size() ? cells[k] : 0));
    return out;
}

}  // namespace encoders
