// The town-person base class: placed on its cell, walking its route cell by cell with a slide
// between cells, turning to the hero beside it, animated by mode, drawn and picked on the map.
#pragma once
#include <cstdint>
#include <vector>

#include "world/MapBlock.h"
#include "world/MapTowner.h"
#include "world/PathFinder.h"

class Level;
class TileGrid;
class TownerGraphics;
class World;

class Towner : public MapTowner {
  public:
    // Flag bits.
    static constexpr std::int32_t kPlaced = 0x01;      // clear: the world drops it, not deleting it
    static constexpr std::int32_t kPlacedOnce = 0x02;  // a later placement only runs afterPlacement
    static constexpr std::int32_t kIdleVariation = 0x04;  // the type has an idle variation
    static constexpr std::int32_t kIdleBackwards = 0x08;  // the variation runs back to its start
    static constexpr std::int32_t kSliding = 0x10;        // between two cells

    static constexpr std::int32_t kStanding = 0;
    static constexpr std::int32_t kWalking = 1;
    static constexpr float kSlideSpeed = 0.08f;  // pixels per millisecond
    // The cell flags a person sets where it stands: a creature stands here, and the second
    // marker it sets when free.
    static constexpr std::uint32_t kCreatureFlag = 0x01;
    static constexpr std::uint32_t kStandFlag = 0x20;

    Towner(TilePoint cell, std::int32_t townerType);
    ~Towner() override;

    // Binds to the level, loads the type's graphics and, the first time, takes the cell.
    virtual std::int32_t placeOnLevel(Level& level);
    // The frame animation of the mode.
    virtual void animate(std::int32_t ms);
    virtual void setMode(std::int32_t m);
    // The hero clicked the person.
    virtual void interact(MapHero& hero) {}
    virtual void afterPlacement() {}
    // Once a frame while not sliding: the hero beside it, the route, the path and the step.
    virtual void walk();
    // The slide between two cells.
    virtual void updateAnimation(std::int32_t ms);

    // MapTowner
    void bindLevel(Level& level) override { placeOnLevel(level); }
    void leaveLevel() override {}
    std::int32_t townerType() const override { return type; }
    bool isActive() const override { return (flags & kPlaced) != 0; }
    // Put on the cell at once (the priest's and the level's moves).
    void moveTo(TilePoint cell) override;
    void setRoute(const std::vector<RouteStep>& steps) override;
    // The wait counts down; the slide or the walk, then the animation.
    void step(std::int32_t ms) override;
    void talk(MapHero& hero) override { interact(hero); }

    // Entity
    std::int32_t screenX() const override;
    std::int32_t screenY() const override;
    std::int32_t currentFrame() const override;
    std::int32_t drawLayer() const override { return 3; }
    TilePoint cell() const override { return location; }
    ImageSheet* texture() const override { return nullptr; }
    ImageData* frameImage() const override;
    std::int32_t textureKind() const override { return kCelPoints; }
    std::int32_t colourMixId() const override;

    // HoverTarget
    bool hitTest(std::int32_t x, std::int32_t y) const override;
    std::int32_t pickDistance(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override { return {kTownerKind, entityId, false}; }
    // A placed person marks its cell with the creature flag when that is free.
    void markCellOccupied() override;

    // Frames of the standing and the walking loop, and the frame time of a mode.
    std::int32_t standingFrames() const;
    std::int32_t walkingFrames() const;
    std::int32_t frameTimeOf(std::int32_t m) const;
    // Whether the graphics have a row per direction (the others always face direction 0).
    bool hasDirectionRows() const;

    TileGrid* grid = nullptr;
    Level* level = nullptr;
    World* world = nullptr;
    TownerGraphics* graphics = nullptr;
    TilePoint location;
    TilePoint nextCell;
    TilePoint destination;
    std::int32_t slideOffset = 0;
    float slideProgress = 0.0f;
    float slideSpeed = kSlideSpeed;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    std::vector<RouteStep> route;
    WalkPath path;
    std::int32_t waitMs = 0;
    std::size_t routeIndex = 0;
    std::int32_t mode = kStanding;
    std::int32_t direction = 0;
    std::int32_t frameMs = 0;
    std::int32_t frame = 0;
    std::int32_t frameTime = 0;
    std::int32_t startFrame = 0;
    std::int32_t frameCount = 1;
    std::int32_t type = 0;
    std::int32_t entityId = 0;
    std::int32_t flags = 0;

  protected:
    // Turns toward a cell when the graphics have direction rows.
    void face(TilePoint target);
    // The stop of a walk: no path, the standing loop, direction 0 without direction rows.
    void stop();
    void stepTo(TilePoint cell);
    // The type's graphics from the resource manager, loaded when missing.
    void loadGraphics();
    // The pixel position of the cell the person stands on.
    void snapToCell();
    // The hero within one cell: the person turns to it and stops.
    bool facesHeroBeside();

  private:
    // The search around the person, kept between frames so that the walk allocates nothing.
    std::vector<TilePoint> nearby_;
};
