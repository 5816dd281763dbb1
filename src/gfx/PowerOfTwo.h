// Texture sides are powers of two: the smallest one (at least 2) that holds a size.
#pragma once

// 2 for anything up to 2; values above 2^30 answer 2^30 so the result always fits.
inline int nextPowerOfTwo(int value) {
    int p = 2;
    while (p < value && p < (1 << 30)) p <<= 1;
    return p;
}
