// The standing and walking animations of a town-person type.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "gfx/AcelData.h"

class EntityGraphicsSource;

class TownerGraphics {
  public:
    TownerGraphics(int type, EntityGraphicsSource& source);
    ~TownerGraphics();
    TownerGraphics(const TownerGraphics&) = delete;
    TownerGraphics& operator=(const TownerGraphics&) = delete;

    // Pixel test of frame (frames per direction of the file) x direction + frame.
    bool isOpaqueAt(int file, int direction, int frame, int x, int y) const;

    // File 0 standing, 1 walking (none for the types that do not walk).
    const AcelData* file(int n) const { return hasFile(n) ? files_[n].get() : nullptr; }
    int anchorX(int n) const { return hasFile(n) ? anchors_[2 * n] : 0; }
    int anchorY(int n) const { return hasFile(n) ? anchors_[2 * n + 1] : 0; }
    int duration(int n) const { return hasFile(n) ? durations_[n] : 0; }
    int framesPerDirection(int n) const;
    int type() const { return type_; }
    bool typeFlag() const { return typeFlag_; }
    bool hasSecondFile() const { return hasSecondFile_; }

  private:
    bool hasFile(int n) const { return n >= 0 && n < 2 && files_[n]; }

    std::array<std::unique_ptr<AcelData>, 2> files_;
    std::array<std::uint8_t, 4> anchors_{};
    std::array<int, 2> durations_{};
    int type_;
    bool typeFlag_ = false;
    bool hasSecondFile_ = false;
};
