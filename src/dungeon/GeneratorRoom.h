// The rooms of a random level: hub rooms, the corridors between them and the side rooms
// grown off them, with their links by side and the counters that tell closed rooms.
#pragma once
#include <cstdint>

class GeneratorArea;

// A side is one bit; the link index of a side is its slot in GeneratorRoom::links.
namespace side {
constexpr int kLowX = 1, kHighY = 2, kHighX = 4, kLowY = 8;
constexpr int kOrder[] = {kLowX, kHighX, kLowY, kHighY};
int opposite(int side);
int linkIndex(int side);
}  // namespace side

namespace roomstate {
constexpr std::uint32_t kLeaf = 0x02, kFeature = 0x08, kCarved = 0x40, kUpStairs = 0x80,
                        kDownStairs = 0x100, kSpot = 0x200;
}

enum class RoomKind : std::int32_t { Side = 0, Hub = 1, HubCorridor = 2 };

// How a side room opens toward its parent.
namespace opening {
constexpr int kMerged = 2, kGaps = 3, kArches = 4, kOneGap = 5, kOneDoor = 6, kArchesGap = 7,
              kArchesDoor = 8;
}

class GeneratorRoom {
  public:
    GeneratorRoom(GeneratorArea& area, int x, int y, int xext, int yext, GeneratorRoom* link,
                  int linkSide, std::int32_t kind);
    virtual ~GeneratorRoom() = default;

    virtual bool carve() = 0;
    bool grow(int side);
    // Where a room of xext' x yext' fits against this one on the side; offset 1000 draws it.
    bool placeNeighbour(int& outX, int& outY, int side, int xext, int yext, int offset) const;
    bool sharedWallRun(int& offset, int& count) const;
    void markQuietZone(int cx, int cy, int radius, int fromSide);
    virtual bool openToParent(int kind) { return false; }

    // Sides not yet linked along which the room may still grow or take a neighbour.
    int freeSides(int out[4]) const;
    int area() const { return static_cast<std::uint16_t>(yext * xext); }

    int x, y, xext, yext;
    int spotX = 0, spotY = 0;
    GeneratorRoom* links[4] = {nullptr, nullptr, nullptr, nullptr};
    std::int32_t parentSide;
    std::int32_t parentIndex;
    std::int32_t kind;
    std::uint32_t state = 0;
    std::uint32_t linkedSides = 0;
    std::int32_t openWalls = 0;
    std::int32_t unmergedWalls = 0;

  protected:
    GeneratorArea& area_;
};

class HubRoom : public GeneratorRoom {
  public:
    HubRoom(GeneratorArea& area, int x, int y);
    bool carve() override;
};

class HubCorridor : public GeneratorRoom {
  public:
    HubCorridor(GeneratorArea& area, int x, int y, int xext, int yext);
    bool carve() override { return false; }  // carved when it is made
};

class SideRoom : public GeneratorRoom {
  public:
    SideRoom(GeneratorArea& area, int x, int y, int xext, int yext, GeneratorRoom* parent,
             int parentSide);
    bool carve() override;
    bool openToParent(int kind) override;
};
