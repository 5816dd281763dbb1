// The hero's animation set: one CL2 file per animation mode for the hero's class, armour and
// weapon look, with anchors and lengths; or a monster form that stands in for all of them.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "gfx/Cl2Data.h"
#include "gfx/ImageData.h"
#include "world/assets/PlayerGraphicsTable.h"

class EntityGraphicsSource;
class MonsterGraphics;

class PlayerGraphics {
  public:
    using AppearanceKey = playergfx::AppearanceKey;
    static constexpr int kNoMonsterForm = 39;

    PlayerGraphics(const AppearanceKey& key, bool dungeon, EntityGraphicsSource& source);
    ~PlayerGraphics();
    PlayerGraphics(const PlayerGraphics&) = delete;
    PlayerGraphics& operator=(const PlayerGraphics&) = delete;

    // Takes the key and loads the modes of the dungeon or of the town.
    void setAppearance(const AppearanceKey& key, bool dungeon);
    // Loads a mode's file for the current key (the block and death files by their own rules).
    // A missing file leaves the mode empty; one with fewer than eight frames raises the
    // animation file error.
    void loadMode(int mode);
    // The frame of (mode, direction, frame), loading the mode first when its key is stale;
    // with a monster form, the form's frame. Null when there is no such frame.
    const FrameInfo* frameRect(int mode, int direction, int frame);

    void loadMonsterForm(int monsterKind);
    int monsterModeFor(int mode) const;
    // Frame time of a mode (ms).
    int animationLength(int mode) const;
    int attackDuration(int itemKind, double speedFactor, double slowingFactor) const;
    void playMonsterFormSound(int mode, float x, float y, float pitch = 1.0f);
    // What a mode is drawn with: the form's file, anchors and frames per direction while the
    // hero wears one, else its own.
    const Cl2Data* drawnFile(int mode) const;
    int drawnAnchorX(int mode) const;
    int drawnAnchorY(int mode) const;
    int drawnFramesPerDirection(int mode) const;

    const Cl2Data* file(int mode) const { return files_[mode].get(); }
    const AppearanceKey& modeKey(int mode) const { return modeKeys_[mode]; }
    const AppearanceKey& currentKey() const { return current_; }
    int anchorX(int mode) const { return anchors_[2 * mode]; }
    int anchorY(int mode) const { return anchors_[2 * mode + 1]; }
    int length(int mode) const { return lengths_[mode]; }
    int framesPerDirection(int mode) const { return framesPerDirection_[mode]; }
    int frameWidth(int mode) const { return widths_[mode]; }
    int frameHeight(int mode) const { return heights_[mode]; }
    bool hasMonsterForm() const { return monsterForm_ != nullptr; }
    int monsterFormKind() const { return monsterFormKind_; }
    MonsterGraphics* monsterForm() const { return monsterForm_.get(); }
    bool blockFlag() const { return blockFlag_; }
    bool dungeon() const { return dungeon_; }
    bool appearanceSet() const { return appearanceSet_; }

  private:
    void loadFile(int mode, const AppearanceKey& key);
    void unloadMode(int mode);

    EntityGraphicsSource& source_;
    std::array<std::unique_ptr<Cl2Data>, playergfx::kModeCount> files_;
    std::array<std::uint8_t, 2 * playergfx::kModeCount> anchors_{};
    std::array<AppearanceKey, playergfx::kModeCount> modeKeys_{};
    AppearanceKey current_;
    FrameInfo scratch_;
    std::array<int, playergfx::kModeCount> lengths_{};
    std::array<int, playergfx::kModeCount> framesPerDirection_{};
    std::array<int, playergfx::kModeCount> widths_{};
    std::array<int, playergfx::kModeCount> heights_{};
    std::unique_ptr<MonsterGraphics> monsterForm_;
    int monsterFormKind_ = kNoMonsterForm;
    bool blockFlag_ = false;
    bool dungeon_ = false;
    bool appearanceSet_ = false;
};
