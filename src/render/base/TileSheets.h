// The tile textures of one dungeon type and palette variant: floors, wall halves, whole wall
// pieces, the overlay frames and the void-edge pictures, with each piece's frame in the wall
// sheets.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/ImageSheet.h"

struct TileSheets {
    std::unique_ptr<ImageSheet> floorSheet;
    std::unique_ptr<ImageSheet> leftSheet;
    std::unique_ptr<ImageSheet> rightSheet;
    std::unique_ptr<ImageSheet> wholeSheet;
    std::unique_ptr<ImageSheet> overlaySheet;
    std::unique_ptr<ImageSheet> baseExtSheet;
    // Per piece: its frame in that sheet, or -1.
    std::vector<std::int16_t> leftFrameOfPiece;
    std::vector<std::int16_t> rightFrameOfPiece;
    std::vector<std::int16_t> wholeFrameOfPiece;
    int dungeonType = 0;
    bool overlay = false;

    int pieceCount() const { return static_cast<int>(leftFrameOfPiece.size()); }
    // The frame of a piece in a table; -1 for a piece past the table.
    static int frameOf(const std::vector<std::int16_t>& table, int piece) {
        return piece >= 0 && piece < static_cast<int>(table.size()) ? table[piece] : -1;
    }
};
