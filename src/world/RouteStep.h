// One step of a town person's walking route.
#pragma once
#include <cstdint>

struct RouteStep {
    std::int32_t kind = 0;  // 1 walk to the half-cell, 0 turn toward it
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t time = 0;  // milliseconds before the next step
};
