// What a ground item's and a dungeon object's graphics have in common: one CEL file, its sheet
// when the kind draws from one, the anchor under the frame and the animation's length.
#pragma once
#include <cstdint>
#include <memory>

#include "gfx/AcelData.h"

class ImageSheet;

class CelAnimation {
  public:
    CelAnimation(const CelAnimation&) = delete;
    CelAnimation& operator=(const CelAnimation&) = delete;

    const AcelData* file() const { return file_.get(); }
    ImageSheet* sheet() const { return sheet_.get(); }
    int anchorX() const { return anchorX_; }
    int anchorY() const { return anchorY_; }
    int duration() const { return duration_; }
    int frameCount() const { return frameCount_; }
    int id() const { return id_; }

  protected:
    explicit CelAnimation(int id);
    ~CelAnimation();

    // The anchor stands at the frame's bottom centre, 12 pixels up, moved by the row's
    // adjustment; the animation shows each of the file's frames for frameTime.
    void setFrameGeometry(int width, int height, int adjustX, int adjustY, int frameTime);

    std::unique_ptr<AcelData> file_;
    std::unique_ptr<ImageSheet> sheet_;

  private:
    std::uint8_t anchorX_ = 0;
    std::uint8_t anchorY_ = 0;
    int duration_ = 0;
    int frameCount_ = 0;
    int id_;
};
