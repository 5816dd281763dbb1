// The animation of a dungeon object, per object graphic id.
#pragma once
#include <cstdint>
#include <memory>

#include "gfx/AcelData.h"

class EntityGraphicsSource;
class ImageSheet;

class ObjectGraphics {
  public:
    // Reads "objects\<name>" and, for texture kind 2, builds the sheet of all its frames with
    // the id's colour mix.
    ObjectGraphics(int id, EntityGraphicsSource& source);
    ~ObjectGraphics();
    ObjectGraphics(const ObjectGraphics&) = delete;
    ObjectGraphics& operator=(const ObjectGraphics&) = delete;

    // Whether pixel (x, y) of a frame lies within a run of pixels; with the colour test the
    // pixel must also have a non-zero colour index.
    bool isOpaqueAt(int frame, int x, int y, bool colourTest) const;
    // The frame with the object's frame size, or false past the file's frames.
    bool frameRect(int frame, FrameInfo& out) const;

    const AcelData* file() const { return file_.get(); }
    ImageSheet* sheet() const { return sheet_.get(); }
    int anchorX() const { return anchorX_; }
    int anchorY() const { return anchorY_; }
    int frameWidth() const { return width_; }
    int frameHeight() const { return height_; }
    int duration() const { return duration_; }
    int frameCount() const { return frameCount_; }
    int id() const { return id_; }

  private:
    std::unique_ptr<AcelData> file_;
    std::unique_ptr<ImageSheet> sheet_;
    std::uint8_t anchorX_ = 0;
    std::uint8_t anchorY_ = 0;
    int width_ = 0;
    int height_ = 0;
    int duration_ = 0;
    int frameCount_ = 0;
    int id_;
};
