// The records a level layout is made of, and the one interface through which the tile grid
// and the population read a whole level map or one level event's piece of map alike.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

struct TransitionRecord;

// Places an object (kind 4), item (5), town person (6) or monster (7) on a half-cell.
struct SpawnRecord {
    std::int16_t kind = 0;
    std::int16_t type = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t p0 = 0;
    std::int16_t p1 = 0;
    std::int16_t p2 = 0;
    std::int16_t p3 = 0;

    // A record from the int values the builders compute; each field keeps its low 16 bits.
    static SpawnRecord make(int kind, int x, int y, int type, int p0 = 0, int p1 = 0, int p2 = 0,
                            int p3 = 0) {
        SpawnRecord r;
        r.kind = static_cast<std::int16_t>(kind);
        r.type = static_cast<std::int16_t>(type);
        r.x = static_cast<std::int16_t>(x);
        r.y = static_cast<std::int16_t>(y);
        r.p0 = static_cast<std::int16_t>(p0);
        r.p1 = static_cast<std::int16_t>(p1);
        r.p2 = static_cast<std::int16_t>(p2);
        r.p3 = static_cast<std::int16_t>(p3);
        return r;
    }

    // The four parameters into an entity's own.
    void copyParams(std::int32_t (&params)[4]) const {
        params[0] = p0;
        params[1] = p1;
        params[2] = p2;
        params[3] = p3;
    }

    bool operator==(const SpawnRecord& o) const {
        return kind == o.kind && type == o.type && x == o.x && y == o.y && p0 == o.p0 &&
               p1 == o.p1 && p2 == o.p2 && p3 == o.p3;
    }
};

// A transition of the map: the table row it stands for and the half-cell of its area.
struct LevelTransition {
    const TransitionRecord* record = nullptr;
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::uint8_t enabled = 0;  // 0: shown disabled until a level event enables it
};

// A layout object (the random levels' levers) that the population turns into an object.
struct LayoutObjectRecord {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::int32_t value = 0;
    std::int32_t third = 0;
    std::int32_t fourth = 0;
};

// One step of a town person's walk: kind 1 walks to the half-cell, 0 turns toward it.
struct RouteStep {
    std::int32_t kind = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t time = 0;  // milliseconds before the next step

    bool operator==(const RouteStep& o) const {
        return kind == o.kind && x == o.x && y == o.y && time == o.time;
    }
};

// Values of the half-cell grid.
namespace halfcell {
constexpr std::uint8_t kNothing = 0;
constexpr std::uint8_t kFloor = 1;
constexpr std::uint8_t kMonster = 4;
constexpr std::uint8_t kObject = 5;
constexpr std::uint8_t kItem = 6;
constexpr std::uint8_t kLightObject = 9;  // an object of type 61
}  // namespace halfcell

class MapBlock {
  public:
    using ByteSlots = std::array<std::uint8_t, 256>;

    virtual ~MapBlock() = default;

    virtual int cellCount() const = 0;
    virtual std::uint16_t width() const = 0;
    virtual std::uint16_t height() const = 0;
    virtual const std::vector<SpawnRecord>& spawnRecords() const = 0;
    // Tile ids column by column: tile (x, y) at x * height + y.
    virtual const std::uint16_t* tiles() const = 0;
    virtual void setByte(std::uint8_t index, std::uint8_t value) = 0;
    virtual std::uint8_t byteAt(std::uint8_t index) const = 0;
    virtual void addExtraRecord(const LayoutObjectRecord& record) = 0;
    // Null for a block that keeps none.
    virtual const std::vector<LayoutObjectRecord>* extraRecords() const = 0;
    virtual bool isBlocked(int x, int y) const = 0;
    // Note the order: kind, x, y, then type.
    virtual bool addSpawn(int kind, int x, int y, int type, int p0, int p1, int p2, int p3) = 0;
    bool addSpawnShort(int kind, int x, int y, int type, int p0, int p1) {
        return addSpawn(kind, x, y, type, p0, p1, 0, 0);
    }
    virtual bool setTile(int x, int y, int tile) = 0;
    // False, nothing stored, when the block keeps no routes or a step lies outside it.
    virtual bool setRoute(int type, const std::vector<RouteStep>& steps) = 0;
    // Fills out with the type's route; false (out untouched) when it has none.
    virtual bool route(int type, std::vector<RouteStep>& out) const = 0;
};
