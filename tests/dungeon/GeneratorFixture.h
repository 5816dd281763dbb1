// A generator whose lists and steps a test may reach, on a cleared map of its own, with rooms
// built by hand.
#pragma once
#include <memory>
#include <vector>

#include "dungeon/DungeonGenerator.h"
#include "dungeon/RoomFillContext.h"

class OpenGenerator : public CathedralGenerator {
  public:
    using CathedralGenerator::CathedralGenerator;
    using CathedralGenerator::fillRooms;
    using CathedralGenerator::placeMonsters;
    using CathedralGenerator::resetMonsterPlan;
    using DungeonGenerator::area;
    using DungeonGenerator::denseSlots_;
    using DungeonGenerator::featureRooms_;
    using DungeonGenerator::hubRooms_;
    using DungeonGenerator::largeRooms_;
    using DungeonGenerator::mediumRooms_;
    using DungeonGenerator::narrowRooms_;
    using DungeonGenerator::plan_;
    using DungeonGenerator::rooms_;
    using DungeonGenerator::slots_;
    using DungeonGenerator::smallRooms_;
};

// A 52 x 52 map with every cell solid, and a generator working on it.
struct GeneratorFixture {
    explicit GeneratorFixture(const GeneratorParams& params = GeneratorParams(), int size = 52)
        : map("T", size, size, 1, 0, 1), generator(params) {
        generator.beginAttempt(map);
        generator.area().clearCells();
    }
    ~GeneratorFixture() { generator.endAttempt(); }

    // A carved hub room (11 x 11) in the hub list.
    GeneratorRoom& hub(int x, int y) {
        auto room = std::make_unique<HubRoom>(generator.area(), x, y);
        room->carve();
        return add(std::move(room), generator.hubRooms_);
    }
    // A carved side room, closed (openWalls 4) unless opened.
    GeneratorRoom& side(int x, int y, int xext, int yext, std::vector<GeneratorRoom*>& list,
                        bool open = false) {
        auto room = std::make_unique<SideRoom>(generator.area(), x, y, xext, yext, nullptr, 0);
        room->carve();
        if (open) room->openWalls = 3;
        return add(std::move(room), list);
    }
    GeneratorRoom& add(std::unique_ptr<GeneratorRoom> room, std::vector<GeneratorRoom*>& list) {
        GeneratorRoom* r = room.get();
        generator.rooms_.push_back(std::move(room));
        list.push_back(r);
        return *r;
    }
    // Every cell of the rectangle gets free floor on all four half-cells.
    void floor(int x, int y, int w, int h) {
        for (int i = 2 * x; i < 2 * (x + w); ++i)
            for (int j = 2 * y; j < 2 * (y + h); ++j) map.setHalfCell(i, j, halfcell::kFloor);
    }
    RoomFillContext context() {
        return RoomFillContext(map, generator.denseSlots_, generator.slots_, 25, 25);
    }
    int countRecords(int kind, int type) const {
        int n = 0;
        for (const SpawnRecord& s : map.spawnRecords()) n += s.kind == kind && s.type == type;
        return n;
    }

    LevelMap map;
    OpenGenerator generator;
};
