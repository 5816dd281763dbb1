// The texture a movie frame is shown through: one power-of-two page, refilled frame by frame.
#pragma once
#include <cstdint>
#include <vector>

#include "gfx/Image.h"
#include "render/MovieFrame.h"

class MovieFrameImage : public Image {
  public:
    // A black width x height picture on a fresh page.
    MovieFrameImage(int width, int height);

    // Uploads the frame (see movieFrameTexels) as the picture.
    void show(const std::uint8_t* indices, int frameWidth, int frameHeight,
              const std::uint8_t* palette);
    // The whole picture stretched over the placement, its outer texels kept whole.
    void drawAt(const MoviePlacement& at);

  private:
    std::vector<std::uint8_t> page_;
};
