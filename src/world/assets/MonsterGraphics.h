// Everything a kind of monster looks and sounds like: its animation files by mode, anchors and
// durations, its sounds and the colour-translated sheets of each colour variant in use.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "gfx/Cl2Data.h"
#include "gfx/ImageData.h"
#include "world/assets/MonsterGraphicsTable.h"

class EntityGraphicsSource;
class ImageSheet;
class Sound;

class MonsterGraphics {
  public:
    using VariantSheets = std::array<std::unique_ptr<ImageSheet>, monstergfx::kModeCount>;

    // Loads the kind's files and sounds. A missing animation file raises the animation file
    // error; so does one with fewer than eight frames (no frame for every direction).
    MonsterGraphics(int kind, EntityGraphicsSource& source);
    ~MonsterGraphics();
    MonsterGraphics(const MonsterGraphics&) = delete;
    MonsterGraphics& operator=(const MonsterGraphics&) = delete;

    // Builds the sheets of a colour-mix id; false when the id is already built.
    bool buildColourVariant(int colourMixId, bool translate);
    bool hasColourVariant(int colourMixId) const { return variants_.count(colourMixId) != 0; }
    // The mode's sheet of that variant; null without variants or for an id not built.
    ImageSheet* variantTexture(int modeCode, int colourMixId) const;

    // Per mode code. A mode the kind has no file for answers as its stand mode.
    int textureKind(int modeCode) const;
    int framesPerDirection(int modeCode) const;
    int frameTime(int modeCode) const;
    int animationDuration(int modeCode) const;
    int anchorX(int modeCode) const;
    int anchorY(int modeCode) const;
    int frameWidth(int modeCode) const;
    int frameHeight(int modeCode) const;
    // Frame framesPerDirection x direction + frame of the mode's file, in the scratch record;
    // null past the file's frames.
    const FrameInfo* frameRect(int modeCode, int direction, int frame);
    bool isOpaqueAt(int modeCode, int direction, int frame, int x, int y) const;

    // Plays variant rand() & 1 of the sound kind at the position and pitch; false when it is
    // missing.
    bool playSound(int soundKind, float x, float y, float pitch = 1.0f);

    int kind() const { return kind_; }
    std::uint8_t modeFlags() const { return modeFlags_; }
    bool hasVariants() const { return hasVariants_; }
    bool hasMode(int modeCode) const { return (modeFlags_ & modeCode) != 0; }
    const std::string& path(int column) const { return paths_[column]; }
    const Cl2Data* animation(int column) const { return files_[column].get(); }
    // The file a mode code is drawn from (its stand file when the kind has none of its own).
    const Cl2Data* modeFile(int modeCode) const { return files_[columnFor(modeCode)].get(); }
    const Sound* sound(int slot) const { return sounds_[slot].get(); }

  private:
    // The column a mode code is served from.
    int columnFor(int modeCode) const;
    bool frameOf(int column, int direction, int frame, FrameInfo& out) const;

    EntityGraphicsSource& source_;
    std::map<int, VariantSheets> variants_;
    std::array<std::unique_ptr<Cl2Data>, monstergfx::kModeCount> files_;
    std::array<std::unique_ptr<Sound>, 2 * monstergfx::kSoundKindCount> sounds_;
    std::array<std::string, monstergfx::kModeCount> paths_;
    std::array<std::uint8_t, 2 * monstergfx::kModeCount> anchors_{};
    std::array<std::uint16_t, monstergfx::kModeCount> frameWidths_{};
    std::array<std::uint16_t, monstergfx::kModeCount> frameHeights_{};
    FrameInfo scratch_;
    std::array<std::uint16_t, monstergfx::kModeCount> durations_{};
    int kind_;
    std::uint8_t modeFlags_ = 0;
    bool hasVariants_ = false;
};
