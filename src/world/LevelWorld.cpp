// The level's world, kept apart from the grid queries so those link without it.
#include "world/Level.h"
#include "world/World.h"

World& Level::createWorld(WorldServices* services, EntityFactory* factory) {
    if (!world_) {
        world_ = std::unique_ptr<World, void (*)(World*)>(new World(*this, services, factory),
                                                          [](World* w) { delete w; });
    }
    return *world_;
}
