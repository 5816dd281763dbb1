// In the file a piece is rows of two values (block (c, r) is value 2r + c); the pieces keep
// them column by column, the order in which the tileset walks a wall half.
#include "formats/MinPieces.h"

namespace minpieces {

// With 10 blocks a piece takes 20 bytes and has 5 rows, so 50 bytes give two pieces and the last
// 10 are ignored.
std::vector<MinPiece> read(const std::uint8_t* bytes, std::size_t size, int blocksPerPiece) {
    std::vector<MinPiece> pieces;
    if (!bytes || blocksPerPiece <= 0 || blocksPerPiece % 2 != 0) return pieces;
    const std::size_t pieceBytes = 2 * static_cast<std::size_t>(blocksPerPiece);
    const int rows = blocksPerPiece / 2;
    const std::size_t count = size / pieceBytes;
    pieces.reserve(count);
    for (std::size_t n = 0; n < count; ++n) {
        const std::uint8_t* at = bytes + n * pieceBytes;
        MinPiece piece;
        piece.blockValues.resize(static_cast<std::size_t>(blocksPerPiece));
        piece.blockFrames.resize(static_cast<std::size_t>(blocksPerPiece));
        bool left = false;
        bool right = false;
        for (int c = 0; c < 2; ++c) {
            for (int r = 0; r < rows; ++r) {
                // For 5 rows, column 1, row 2 is value 5 in the file (bytes 10 and 11) and goes to
                // slot 7.
                std::size_t k = 2 * static_cast<std::size_t>(r) + c;
                std::int32_t value = at[2 * k] | at[2 * k + 1] << 8;
                std::size_t slot = static_cast<std::size_t>(c * rows + r);
                piece.blockValues[slot] = value;
                // Bits 12 to 14 are dropped from the frame but stay in blockValues: 0x1234 gives
                // frame 0x234.
                piece.blockFrames[slot] =
                    (value & 0x8000) ? -1 : static_cast<std::int16_t>(value & 0x0FFF);
                // The floor row does not count towards kind, nor does a block with bit 15 set or
                // frame 0.
                if (r < rows - 1 && (value & 0x8000) == 0 && (value & 0x0FFF) != 0) {
                    (c == 0 ? left : right) = true;
                }
            }
        }
        piece.kind = (left ? 1 : 0) | (right ? 2 : 0);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Uses the same slot order as read, so the two must change together. An empty piece has no rows
// and gives 0 everywhere.
std::int32_t blockValue(const MinPiece& piece, int column, int row) {
    int rows = static_cast<int>(piece.blockValues.size()) / 2;
    if (column < 0 || column > 1 || row < 0 || row >= rows) return 0;
    return piece.blockValues[static_cast<std::size_t>(column * rows + row)];
}

}  // namespace minpieces
