// Letters drawn by FreeType from DejaVu Sans Bold (Debian's fonts-dejavu-core) without
// smoothing, for the kit's fonts and the labels of its interface pictures.
#pragma once
#include <string>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace datakit {

// One glyph as FreeType draws it: its pixels and where they stand from the pen and baseline.
struct Bitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    int advance = 0;  // how far the pen moves on
    std::vector<bool> ink;
    bool at(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x]; }
};

class Rasteriser {
  public:
    Rasteriser();
    ~Rasteriser();
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;

    // The character at a pixel height, its width scaled by xScale, in two colours.
    Bitmap render(char c, int pixels, double xScale);
    // The largest pixel height whose capital H is no taller than capHeight.
    int pixelsForCapitals(int capHeight);

  private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace datakit
