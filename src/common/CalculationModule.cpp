// The distance, cosine, sine, ellipse and direction tables.
#include "common/CalculationModule.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "common/Random.h"

namespace {

// Fills fixed arrays once, then answers angle and distance questions by indexing them. buildTables
// must run before the lookups, which read zeros until then; initialize calls it after seeding the
// generator. The table lookups by angle share tableIndex and so treat angles outside 0..359 alike,
// while angleBetween computes its result directly and needs no table.
constexpr double kDegreesToRadians = 0.017453292519943295;

std::uint16_t g_distance[CalculationModule::kDistanceEntries];
double g_cosine[360];
double g_sine[360];
double g_ellipse[360];
std::uint8_t g_direction8[360];
std::uint8_t g_direction16[360];

struct Sector {
    int first;
    int last;
    std::uint8_t direction;
};

// Sectors of the 8- and 16-direction tables; a sector across 0 is split in two.
const Sector kSectors8[] = {
    {248, 292, 0}, {293, 337, 7}, {338, 359, 6}, {0, 23, 6},    {24, 68, 5},
    {69, 114, 4},  {115, 159, 3}, {160, 205, 2}, {206, 247, 1},
};

const Sector kSectors16[] = {
    {255, 284, 0},  {230, 254, 1}, {200, 229, 2},  {188, 199, 3},  {172, 187, 4},  {160, 171, 5},
    {130, 159, 6},  {105, 129, 7}, {75, 104, 8},   {50, 74, 9},    {20, 49, 10},   {8, 19, 11},
    {352, 359, 12}, {0, 7, 12},    {340, 351, 13}, {310, 339, 14}, {285, 309, 15},
};

template <std::size_t N>
void fillSectors(std::uint8_t (&table)[360], const Sector (&sectors)[N]) {
    // Both ends of a sector are filled, so the sectors together must cover 0..359; a degree left
    // out would keep direction 0.
    for (const Sector& s : sectors) {
        for (int a = s.first; a <= s.last; ++a) table[a] = s.direction;
    }
}

int tableIndex(std::int32_t angle) {
    // Widened to 64 bits first, because the absolute value of the smallest 32-bit integer does not
    // fit in 32 bits. An angle of -370 becomes 370 and then entry 10.
    std::int64_t a = std::llabs(static_cast<std::int64_t>(angle));
    return static_cast<int>(a < 360 ? a : a % 360);
}

}  // namespace

void CalculationModule::initialize() {
    crt::srand(static_cast<std::uint32_t>(std::time(nullptr)));
    buildTables();
}

void CalculationModule::buildTables() {
    for (int i = 0; i < 360; ++i) {
        double angle = i * kDegreesToRadians;
        double c = std::cos(angle) * 1.0;
        double s = std::sin(angle) * 0.66;
        g_ellipse[i] = std::sqrt(c * c + s * s);
    }
    for (int i = 0; i < kDistanceEntries; ++i) {
        // The last entry, 99999, holds 5059, so 16 bits are enough.
        g_distance[i] = static_cast<std::uint16_t>(std::sqrt(static_cast<double>(i) * 256.0));
    }
    for (int i = 0; i < 360; ++i) {
        double angle = i * kDegreesToRadians;
        g_cosine[i] = std::cos(angle);
        g_sine[i] = std::sin(angle);
    }
    // The rounded angles give tiny non-zero results here, so exact zeros are stored over them.
    g_cosine[90] = 0.0;
    g_cosine[270] = 0.0;
    g_sine[180] = 0.0;
    fillSectors(g_direction8, kSectors8);
    fillSectors(g_direction16, kSectors16);
}

std::uint16_t CalculationModule::distance(int index) {
    if (index < 0) return 0;
    // Squared distances of 25600000 and more share the last entry.
    if (index >= kDistanceEntries) index = kDistanceEntries - 1;
    return g_distance[index];
}

double CalculationModule::ellipseRadius(int degrees) {
    return g_ellipse[tableIndex(degrees)];
}
std::uint8_t CalculationModule::direction8(int degrees) {
    return g_direction8[tableIndex(degrees)];
}
std::uint8_t CalculationModule::direction16(int degrees) {
    return g_direction16[tableIndex(degrees)];
}

double cosDeg(std::int32_t angle) {
    return g_cosine[tableIndex(angle)];
}
double sinDeg(std::int32_t angle) {
    return g_sine[tableIndex(angle)];
}

std::int32_t angleBetween(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    double angle = std::atan2(static_cast<double>(a) - b, static_cast<double>(d) - c);
    // atan2 answers -pi..pi, so negative results move up one turn: a - b = -1 with d - c = 2 gives
    // -26.57 degrees, then 333.43, cut to 333.
    if (angle < 0) angle += 6.283185307179586;
    return static_cast<std::int32_t>(angle * 57.29577951308232);
}
