// Lookup tables built once at start so per-frame code needs no trigonometry or sqrt.
#pragma once
#include <cstdint>

class CalculationModule {
  public:
    static constexpr int kDistanceEntries = 100000;

    // Seeds the game's generator with the time and builds every table.
    static void initialize();
    // Builds the tables without touching the generator.
    static void buildTables();

    // Entry i = trunc(16 * sqrt(i)); a squared distance d2 reads entry d2 >> 8.
    static std::uint16_t distance(int index);
    static double ellipseRadius(int degrees);
    static std::uint8_t direction8(int degrees);
    static std::uint8_t direction16(int degrees);
};

// Angles are whole degrees counter-clockwise from +x with y up. Negative angles
// read the entry of their absolute value; 360 and above wrap.
double cosDeg(std::int32_t angle);
double sinDeg(std::int32_t angle);

// atan2(a - b, d - c) in whole degrees 0..359. Callers pass (y from, y to, x from, x to).
std::int32_t angleBetween(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
