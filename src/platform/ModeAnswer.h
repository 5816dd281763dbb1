// What SDL answers when asked for the full-screen video modes of the host.
#pragma once
#include <cstdint>
#include <vector>

// No modes, any size, or a list of sizes.
struct ModeAnswer {
    enum Kind { None, AnySize, List } kind = None;
    struct Size {
        std::int32_t width;
        std::int32_t height;
    };
    std::vector<Size> sizes;
};
