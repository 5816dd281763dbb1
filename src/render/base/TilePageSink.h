// Where the tileset's finished RGBA pages go: OpenGL textures in the game, kept copies in tests.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class ImageSheet;

class TilePageSink {
  public:
    virtual ~TilePageSink() = default;
    // Makes a texture of width x height RGBA texels (top row first, rows packed) and answers
    // its name.
    virtual std::uint32_t upload(const std::uint8_t* rgba, int width, int height) = 0;
    // Frames first..last - 1 of a headed CEL file as a sheet in the current level palette.
    virtual std::unique_ptr<ImageSheet> acelSheet(int first, int last, const std::string& file) = 0;
};

// Uploads with linear filters and checks the GL error (fatal graphics error); sheets come
// from the image loader.
TilePageSink& glTilePageSink();
