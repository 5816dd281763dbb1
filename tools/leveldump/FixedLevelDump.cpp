// Pieces print their tiles row by row like the map, and routes in the order of their town
// person's type, so two builds of one level give the same bytes.
#include "leveldump/FixedLevelDump.h"

#include <map>
#include <sstream>

#include "common/Random.h"
#include "dungeon/FixedLevels.h"
#include "leveldump/MemoryLayouts.h"
#include "leveldump/Sha256.h"
#include "mkdata/KitLevels.h"

namespace leveldump {

// Builds a level from the kit's layouts held in memory and turns it into text that can be compared
// or hashed. buildFixedFromSeed seeds the shared generator, runs the builder and counts its draws;
// fixedDump joins the general dump with eventsDump, and fixedLevelHash hashes the joined text.
// Seeding, building and reading the state back must stay in this order, or the printed draws no
// longer belong to the build.
MemoryLayouts kitLayouts() {
    MemoryLayouts layouts;
    for (datakit::KitLayoutFile& file : datakit::kitLayoutFiles())
        layouts.add(file.name, std::move(file.bytes));
    return layouts;
}

std::string eventsDump(const LevelMap& map) {
    std::ostringstream out;
    out << "keepEmptyCells " << map.keepEmptyCells << "\n";
    out << "animtiles " << map.animTileCount;
    for (const AnimTileEntry& a : map.animTiles)
        out << " " << a.firstVariant << " " << a.secondVariant << " " << a.mode << " "
            << static_cast<int>(a.checkerboard);
    out << "\npieces " << map.pieces().size() << "\n";
    for (const auto& piece : map.pieces()) {
        const MapPiece& p = *piece;
        out << "piece " << p.id << " type " << p.type << " keep " << p.keep << " counter "
            << p.counter << " at " << p.positionX << " " << p.positionY << " cell " << p.cellX
            << " " << p.cellY << " rect " << p.triggerX << " " << p.triggerY << " " << p.triggerW
            << " " << p.triggerH << " shake " << p.shakeAmplitude << " " << p.shakeDecay << " size "
            << p.width() << " " << p.height() << "\n";
        for (int y = 0; y < p.height(); ++y) {
            for (int x = 0; x < p.width(); ++x) out << (x ? " " : "") << p.tile(x, y);
            out << "\n";
        }
        out << "bytes";
        // Only nonzero slots are written, as slot=value: a piece with 7 in slot 3 alone gives
        // "bytes 3=7". The counter is an int because an 8-bit one would wrap at 255 and never
        // reach 256.
        for (int k = 0; k < 256; ++k)
            if (int b = p.byteAt(static_cast<std::uint8_t>(k))) out << " " << k << "=" << b;
        out << "\nspawns " << p.spawnRecords().size() << "\n";
        for (const SpawnRecord& r : p.spawnRecords())
            out << r.kind << " " << r.type << " " << r.x << " " << r.y << " " << r.p0 << " " << r.p1
                << " " << r.p2 << " " << r.p3 << "\n";
    }
    // This copy does the sorting by type; the steps inside a route keep their own order.
    std::map<int, std::vector<RouteStep>> routes(map.routes().begin(), map.routes().end());
    out << "routes " << routes.size() << "\n";
    for (const auto& [type, steps] : routes) {
        out << "route " << type << " " << steps.size() << "\n";
        for (const RouteStep& step : steps)
            out << step.kind << " " << step.x << " " << step.y << " " << step.time << "\n";
    }
    return out.str();
}

BuiltLevel buildFixedFromSeed(std::uint32_t seed, int level, int difficulty) {
    MemoryLayouts layouts = kitLayouts();
    crt::srand(seed);
    // Read after seeding and before the build, so the difference counts the build's draws alone.
    std::uint32_t start = crt::randState();
    BuiltLevel built;
    built.map = buildFixedLevel(layouts, level, difficulty);
    built.draws = stepsBetween(start, crt::randState());
    return built;
}

// Dereferences the map, so callers check it for null first. buildFixedFromSeed leaves attempts at
// 0, so its levels end with "attempt 0".
std::string fixedDump(const BuiltLevel& built) {
    return dump(*built.map, built.draws, built.attempts) + eventsDump(*built.map);
}

std::string fixedLevelHash(std::uint32_t seed, int level, int difficulty) {
    BuiltLevel built = buildFixedFromSeed(seed, level, difficulty);
    if (!built.map) return "none";
    return sha256Hex(fixedDump(built));
}

}  // namespace leveldump
