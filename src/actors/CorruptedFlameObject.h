// The burning decorations that light the map: angels, crosses, candelabra, candles, braziers,
// skull fires and wall torches. A corrupted skull fire can be cleansed; the burning cross hurts
// whoever stands next to it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "actors/DungeonObject.h"

class LightManager;
class LightSource;

class CorruptedFlameObject : public DungeonObject {
  public:
    static constexpr std::int32_t kCleansedSound = 70;  // misc "storm.wav", flat and kept
    // The burning cross burns its surroundings once a second.
    static constexpr std::int32_t kBurnIntervalMs = 1000;

    CorruptedFlameObject(TilePoint cell, std::int32_t objectType);
    ~CorruptedFlameObject() override;

    bool hitTest(std::int32_t x, std::int32_t y) const override {
        return corrupted == 1 && pickTest(x, y, 0, false);
    }
    EntityRef entityRef() const override { return corrupted == 1 ? ownRef() : noRef(); }
    void markCells() override;
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t ms) override;
    void unbind() override;
    void displayName(std::string& out) const override;
    std::int32_t labelHeight() const override;

    // The light's radius by the type (the fourth parameter replaces it when above 0).
    std::int32_t lightRadius() const;
    bool blocksOwnCell() const { return type == 1 || type == 13 || type == 14 || type == 16; }
    bool lightAdded() const { return lightSlot >= 0; }

    std::unique_ptr<LightSource> light;
    std::int32_t lightSlot = -1;
    LightManager* lights = nullptr;
    std::int32_t loopDuration = 0;
    std::int32_t elapsed = 0;
    std::int32_t nextFrameAt = 0;
    std::int32_t corrupted = 0;
    std::int32_t burnTimer = 0;

  private:
    void addLight();
    void removeLight();
    void burnSurroundings();
};
