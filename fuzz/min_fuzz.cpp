// Fuzzes the MIN piece reader with both piece sizes and an odd one.
#include <cstdint>

#include "formats/MinPieces.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (int blocks : {10, 16, 7, 0}) {
        for (const MinPiece& piece : minpieces::read(data, size, blocks)) {
            volatile std::int32_t sum = piece.kind;
            for (int c = -1; c <= 2; ++c)
                for (int r = -1; r <= blocks / 2; ++r)
                    sum = sum + minpieces::blockValue(piece, c, r);
        }
    }
    return 0;
}
