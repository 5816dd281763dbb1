// The animation rows of a missile or map-effect graphic kind: one sheet a row with its anchors,
// frame count, frame time and duration.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class EntityGraphicsSource;
class ImageSheet;

class MissileGraphics {
  public:
    static constexpr int kFrameTime = 50;

    // Builds the kind's rows; a kind outside the table builds none.
    MissileGraphics(int graphicKind, EntityGraphicsSource& source);
    ~MissileGraphics();
    MissileGraphics(const MissileGraphics&) = delete;
    MissileGraphics& operator=(const MissileGraphics&) = delete;

    int rowCount() const { return static_cast<int>(sheets_.size()); }
    int graphicKind() const { return graphicKind_; }
    // Per row; rows outside 0..rowCount - 1 answer null or 0.
    ImageSheet* sheet(int row) const;
    int anchorX(int row) const;
    int anchorY(int row) const;
    int duration(int row) const;
    int frameCount(int row) const;
    int frameTime(int row) const;

  private:
    bool hasRow(int row) const { return row >= 0 && row < rowCount(); }

    std::vector<std::unique_ptr<ImageSheet>> sheets_;
    std::vector<std::uint8_t> anchors_;  // x, y per row
    std::vector<int> durations_;
    std::vector<int> frameCounts_;
    std::vector<int> frameTimes_;
    int graphicKind_;
};
