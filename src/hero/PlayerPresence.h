// The hero as the map sees it: the drawn entity, the pointer's target, the combat target, and
// what the world and its level ask of the hero. Kept beside the hero's record so that its plain
// cell fields stay as they are.
#pragma once
#include "world/MapHero.h"

class Player;

class PlayerPresence : public MapHero {
  public:
    // The category mask the hero answers as a hit target.
    static constexpr std::uint32_t kHeroCategory = 32;

    explicit PlayerPresence(Player& hero) : hero_(hero) {}

    // Entity
    // The frame's top-left corner: the hero's feet stand on the frame's anchor.
    std::int32_t screenX() const override;
    std::int32_t screenY() const override;
    // The frame of the animation under way in the direction the hero faces.
    std::int32_t currentFrame() const override;
    std::int32_t drawLayer() const override { return 3; }
    TilePoint cell() const override;
    ImageSheet* texture() const override { return sheet; }
    // The hero's own CL2 pictures while it has them for its mode.
    ImageData* frameImage() const override;
    std::int32_t textureKind() const override;
    // The colours the pictures are drawn in: the monster form's, else the class's own.
    std::int32_t colourMixId() const override;
    void displayName(std::string& out) const override;

    // HoverTarget
    bool hitTest(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override;
    // Sets the occupancy bit of the hero's cell in the grid it stands on.
    void markCellOccupied() override;

    // HitTarget
    bool takeHit(const HitRecord& hit) override;
    std::uint32_t targetCategory() const override { return kHeroCategory; }
    TilePoint previousCell() const override;
    // True while a step is under way: the hero takes up its old and its new cell.
    bool targetFlags() const override { return moving; }
    bool isDead() const override;
    std::int32_t targetLevel() const override;
    EntityRef targetRef() const override { return entityRef(); }
    std::int32_t lifePercent() const override;
    bool hasEffect19() const override;
    void breakEffect19Quietly() override;
    void gainLifeFromHit(double amount, bool fromHit) override;
    void gainManaFromHit(double amount, bool fromHit) override;

    // MapHero: the hero's grid and its quest log.
    void standOn(TileGrid* grid) override;
    TileGrid* standingGrid() const override;
    std::int32_t questState(std::int32_t quest) const override;
    std::int32_t questCounter(std::int32_t quest) const override;
    void advanceQuest(std::int32_t quest) override;
    void completeQuest(std::int32_t quest) override;
    // Written only in a difficulty of the log.
    void setQuestReport(std::int32_t quest, std::int32_t level, std::int32_t place) override;

    // A sheet drawn in place of the hero's own pictures, and its frame.
    ImageSheet* sheet = nullptr;
    std::int32_t frame = 0;
    // Kept by the hero's step: set while it walks from one cell into the next.
    bool moving = false;

  private:
    Player& hero_;
};
