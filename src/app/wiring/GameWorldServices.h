// The running program's answers to what the world of one level asks while it runs: the label
// boxes of the screen, the interface sound set, the fade and level request of a transition,
// the level's transitions and the hero's name, and the options the world follows. Each level
// gets its own, so a town portal's entries land in the level it was opened on.
#pragma once
#include "world/WorldServices.h"

class Level;
class MapLabels;
class SoundSet;

class GameWorldServices : public WorldServices {
  public:
    // Sound set and labels may be null: the program's shared ones, looked up when used.
    explicit GameWorldServices(Level& level, SoundSet* sounds = nullptr,
                               MapLabels* labels = nullptr);

    void resetLabels() override;
    void placeLabel(Entity& entity, const EntityRef& ref) override;
    EntityRef labelAt(std::int32_t x, std::int32_t y) override;
    void forgetLabels(const EntityRef& ref) override;

    bool showAllItemLabels() const override;
    // While the hero's infravision runs.
    bool showDimMonsters() const override;
    bool monsterOnHitEffects() const override;

    std::int32_t autoPlaceItem(GroundItem& item) override;
    void playHeroSpeech(std::int32_t speech) override;
    void playMiscSound(std::int32_t id, std::int32_t x, std::int32_t y, bool keep) override;
    bool isMiscSoundPlaying(std::int32_t id) const override;
    void stopMiscSound(std::int32_t id) override;
    void playItemSound(std::int32_t id, std::int32_t x, std::int32_t y) override;

    void requestLevelChange(const LevelRequest& request) override;
    LevelTransition findTransition(std::int32_t id) const override;
    void setTransition(std::int32_t id, const LevelTransition& entry) override;
    void removeTransition(std::int32_t id) override;
    std::string heroNameFor(std::int32_t ownerId) const override;

  private:
    SoundSet& sounds() const;
    MapLabels& labels() const;

    Level& level_;
    SoundSet* sounds_;
    MapLabels* labels_;
};
