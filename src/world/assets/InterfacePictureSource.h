// Where the interface set gets its textures and files: the image loader and the archive
// loaders in the game, a recording double in tests.
#pragma once
#include <memory>
#include <string>

class DataBuffer;
class IcelData;
class Image;
class ImageSheet;

class InterfacePictureSource {
  public:
    virtual ~InterfacePictureSource() = default;
    // Frame n of a CEL file without frame headers; a width of 0 keeps the file's frame size.
    virtual std::unique_ptr<Image> icelImage(int frame, bool compressed, const std::string& file,
                                             int width, int height) = 0;
    // The same for a CEL file whose frames carry headers.
    virtual std::unique_ptr<Image> acelImage(int frame, bool compressed, const std::string& file,
                                             int width, int height) = 0;
    virtual std::unique_ptr<Image> pngImage(bool compressed, const std::string& file) = 0;
    // Frames first to end - 1 in cells of width x height.
    virtual std::unique_ptr<ImageSheet> icelSheet(int first, int end, int width, int height,
                                                  const std::string& file, bool compressed) = 0;
    // A 256-byte colour-mix table.
    virtual std::unique_ptr<DataBuffer> colourTable(const std::string& file) = 0;
    // The frames of a CEL file without frame headers, kept for drawing point by point.
    virtual std::unique_ptr<IcelData> celFile(const std::string& file) = 0;
};

// The source over the image loader and the archive loaders; every failure raises the
// loader's error.
std::unique_ptr<InterfacePictureSource> makeLoaderPictureSource();
