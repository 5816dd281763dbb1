// A movie frame turned into texels through its palette, and where it lands on the canvas.
#pragma once
#include <cstdint>
#include <vector>

// The frame's destination on the canvas: scaled to the canvas width, centred vertically.
struct MoviePlacement {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
MoviePlacement moviePlacement(float canvasWidth, float canvasHeight, int width, int height);

// Fills a pageWidth x pageHeight red-green-blue page: the view's width x height area at its
// top-left shows the frame's pixels (frameWidth x frameHeight palette indices, top row first)
// in their palette colours, cropped or padded with black where the sizes differ; the rest
// of the page is black.
void movieFrameTexels(const std::uint8_t* indices, int frameWidth, int frameHeight,
                      const std::uint8_t* palette, int width, int height, int pageWidth,
                      int pageHeight, std::vector<std::uint8_t>& page);
