// The dump is plain decimal text in a fixed order, so equal maps give equal bytes on every
// build and a difference is easy to find with a text diff.
#include "leveldump/LevelDump.h"

#include <sstream>

#include "actors/MonsterNameRegistry.h"
#include "common/Random.h"
#include "dungeon/DungeonGenerator.h"
#include "leveldump/Sha256.h"
#include "world/LevelTransitionTable.h"

namespace leveldump {

// The generator is the run-time LCG: count the steps from one state to the other.
std::uint64_t stepsBetween(std::uint32_t from, std::uint32_t to) {
    // Counts the fewest steps, so equal states give 0 and a full cycle would too. From state 0 one
    // step gives 2531011, so stepsBetween(0, 2531011) is 1. The 32-bit arithmetic wraps as the
    // generator's modulus needs, while the counter and its bound need 64 bits to hold 2^32.
    std::uint64_t steps = 0;
    while (from != to && steps < (1ull << 32)) {
        from = from * 214013u + 2531011u;
        ++steps;
    }
    return steps;
}

std::string dump(const LevelMap& map, std::uint64_t drawsConsumed, int attempt) {
    std::ostringstream out;
    const int w = map.width();
    const int h = map.height();
    out << "size " << w << " " << h << "\n";
    out << "type " << map.dungeonType() << " palette " << map.paletteVariant() << " value "
        << map.levelValue() << " name " << map.name() << "\n";
    // Tiles and flags share this row layout; each passes its own reader, called with x running
    // fastest. The space goes before every value but the first, so rows carry no trailing blank.
    auto grid = [&](const char* title, auto read) {
        out << title << "\n";
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) out << (x ? " " : "") << read(x, y);
            out << "\n";
        }
    };
    grid("tiles", [&](int x, int y) { return map.tile(x, y); });
    grid("flags", [&](int x, int y) { return map.cellFlags(x, y); });
    out << "halfcells\n";
    // Each cell has two half-cells in either direction, so a map of 3 by 2 prints 4 rows of 6
    // values. Nothing separates them, so the columns line up only while every value is one digit.
    for (int y = 0; y < 2 * h; ++y) {
        for (int x = 0; x < 2 * w; ++x) out << static_cast<int>(map.halfCell(x, y));
        out << "\n";
    }
    out << "spawns " << map.spawnRecords().size() << "\n";
    for (const SpawnRecord& s : map.spawnRecords())
        out << s.kind << " " << s.type << " " << s.x << " " << s.y << " " << s.p0 << " " << s.p1
            << " " << s.p2 << " " << s.p3 << "\n";
    out << "transitions " << map.transitions().size() << "\n";
    for (const LevelTransition& t : map.transitions())
        out << transitions::rowNumber(t.record) << " " << t.x << " " << t.y << " "
            << static_cast<int>(t.enabled) << "\n";
    out << "extra " << map.extraRecords()->size() << "\n";
    for (const LayoutObjectRecord& r : *map.extraRecords())
        out << r.x << " " << r.y << " " << r.value << " " << r.third << " " << r.fourth << "\n";
    out << "bytes";
    // All 256 slots are printed, zeros included, so a value's place in the line tells its slot.
    for (int k = 0; k < 256; ++k)
        out << " " << static_cast<int>(map.byteAt(static_cast<std::uint8_t>(k)));
    out << "\ndraws " << drawsConsumed << " attempt " << attempt << "\n";
    return out.str();
}

BuiltLevel buildFromSeed(std::uint32_t seed, int level, int difficulty) {
    // Leaders' name ids count up over a run; a level from a seed starts them afresh.
    actors::MonsterNameRegistry::instance().reset();
    crt::srand(seed);
    // Taken before levelParameters and the generator's constructor run, so any draws they make are
    // counted along with those of generate.
    std::uint32_t start = crt::randState();
    CathedralGenerator generator(levelParameters(level, difficulty));
    BuiltLevel built;
    built.map = generator.generate(level);
    // Copied whether or not a map came out, so a failed build still reports its attempts.
    built.attempts = generator.attemptsMade();
    built.draws = stepsBetween(start, crt::randState());
    return built;
}

std::string levelHash(std::uint32_t seed, int level, int difficulty) {
    BuiltLevel built = buildFromSeed(seed, level, difficulty);
    // dump takes a reference to the map, so a failed build has to leave here.
    if (!built.map) return "none";
    return sha256Hex(dump(*built.map, built.draws, built.attempts));
}

std::string cellCodePicture(const LevelMap& map) {
    std::string picture;
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x) {
            // Stays in the picture for a cell code that the switch does not name.
            char c = '?';
            // The marks are tested before the code: a cell at or above kFixed shows S whatever its
            // code is.
            if (map.wallMarks(x, y) >= wallmark::kFixed) {
                c = 'S';
            } else {
                switch (map.cellCode(x, y)) {
                    case cellcode::kOpen:
                        // An open code alone does not mean floor; the solid mark decides between #
                        // and a dot.
                        c = (map.wallMarks(x, y) & wallmark::kSolid) ? '#' : '.';
                        break;
                    case cellcode::kPillar:
                        c = 'o';
                        break;
                    case cellcode::kWallX:
                        c = '-';
                        break;
                    case cellcode::kWallY:
                        c = '|';
                        break;
                    case cellcode::kEndX:
                        c = '>';
                        break;
                    case cellcode::kEndY:
                        c = 'v';
                        break;
                    case cellcode::kCrossing:
                        c = '+';
                        break;
                    case cellcode::kFloorByEnd:
                        c = ',';
                        break;
                    default:
                        break;
                }
            }
            picture += c;
        }
        // The last row ends with a newline too, so a map of 3 by 2 gives 8 characters.
        picture += '\n';
    }
    return picture;
}

}  // namespace leveldump
