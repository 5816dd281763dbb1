// The drop animation of items lying on the ground, per item graphic id.
#pragma once
#include <cstdint>
#include <memory>

#include "gfx/AcelData.h"

class EntityGraphicsSource;
class ImageSheet;

class ItemGraphics {
  public:
    // Reads "items\<name>" and, for texture kind 2, builds the sheet of all its frames.
    ItemGraphics(int id, EntityGraphicsSource& source);
    ~ItemGraphics();
    ItemGraphics(const ItemGraphics&) = delete;
    ItemGraphics& operator=(const ItemGraphics&) = delete;

    // Whether pixel (x, y) of a frame lies within a run of pixels.
    bool isOpaqueAt(int frame, int x, int y) const;

    const AcelData* file() const { return file_.get(); }
    ImageSheet* sheet() const { return sheet_.get(); }
    int anchorX() const { return anchorX_; }
    int anchorY() const { return anchorY_; }
    int duration() const { return duration_; }
    int frameCount() const { return frameCount_; }
    int id() const { return id_; }

  private:
    std::unique_ptr<AcelData> file_;
    std::unique_ptr<ImageSheet> sheet_;
    std::uint8_t anchorX_ = 0;
    std::uint8_t anchorY_ = 0;
    int duration_ = 0;
    int frameCount_ = 0;
    int id_;
};
