// One value of the character panel as the hero's stats format it: its text and the colour that
// tells whether items and effects raised or lowered it.
#pragma once
#include <cstdint>
#include <string>

struct StatText {
    // The text colours the values use.
    static constexpr std::int32_t kPlain = 0;
    static constexpr std::int32_t kLowered = 2;
    static constexpr std::int32_t kRaised = 3;
    static constexpr std::int32_t kAtLimit = 4;

    std::string text;
    std::int32_t color = kPlain;
};
