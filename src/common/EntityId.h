// The entity under the pointer, the pointer and hero positions, and the counter every
// pickable entity takes its id from.
#pragma once
#include <cstdint>

#include "common/EntityRef.h"

class EntityId {
  public:
    static constexpr std::int32_t kFirstId = 1000;

    // Created on first use, deleted at exit.
    static EntityId& instance();

    // The current counter value, then the counter advances.
    std::int32_t takeId() { return nextId++; }

    std::int32_t nextId = kFirstId;
    EntityRef underPointer;
    // Interface coordinates while a panel has the pointer, world canvas coordinates otherwise.
    std::int32_t pointerX = 0;
    std::int32_t pointerY = 0;
    std::int32_t heroX = 0;
    std::int32_t heroY = 0;
};
