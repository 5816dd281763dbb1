// A stair, passage or exit to another level: an always-present pick box with a label.
#pragma once
#include <cstdint>

#include "common/EntityId.h"
#include "world/Entity.h"

struct TransitionRecord;
class WorldServices;

class TransitionArea : public Entity, public HoverTarget {
  public:
    TransitionArea() = default;
    // A transition of the level's table row on its cell, with a new entity id.
    TransitionArea(const TransitionRecord* row, TilePoint cell, bool isEnabled)
        : enabled(isEnabled),
          entityId(EntityId::instance().takeId()),
          location(cell),
          record(row) {}
    ~TransitionArea() override = default;

    // The hero steps on it: the screen fades and the level of its record is asked for after
    // a second; false while disabled.
    virtual bool use();

    // Entity
    std::int32_t anchorX() const override { return labelX; }
    std::int32_t anchorY() const override { return labelY; }
    // It stands where its label stands, not at its hit rectangle's corner.
    std::int32_t screenX() const override { return labelX; }
    std::int32_t screenY() const override { return labelY; }
    std::int32_t currentFrame() const override { return 0; }
    std::int32_t drawLayer() const override { return 0; }
    TilePoint cell() const override { return location; }
    ImageSheet* texture() const override { return nullptr; }
    std::int32_t textureKind() const override { return kSheetFrame; }
    void displayName(std::string& out) const override;
    std::int32_t labelHeight() const override { return 24; }

    // HoverTarget: the hit rectangle, whether enabled or not.
    bool hitTest(std::int32_t x, std::int32_t y) const override {
        return x >= hitX && x < hitX + hitWidth && y >= hitY && y < hitY + hitHeight;
    }
    EntityRef entityRef() const override {
        return enabled ? EntityRef{kTransitionAreaKind, entityId, false} : kNoEntityRef;
    }

    bool enabled = true;
    std::int32_t entityId = 0;
    TilePoint location;
    std::int32_t hitX = 0;
    std::int32_t hitY = 0;
    std::int32_t hitWidth = 0;
    std::int32_t hitHeight = 0;
    std::int32_t labelX = 0;
    std::int32_t labelY = 0;
    const TransitionRecord* record = nullptr;
    // Given by the world that keeps the area.
    WorldServices* services = nullptr;
};
