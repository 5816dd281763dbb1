// The menu pictures, each loaded on its first request and kept until the cache is deleted.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class Image;

// A picture cut into equal frames stacked top to bottom.
struct UiArtSheet {
    Image* image = nullptr;        // owned by the cache's picture map
    std::int32_t width = 0;        // the picture's width
    std::int32_t frameHeight = 0;  // the picture's height / frameCount
    std::int32_t frameCount = 0;
    std::int32_t frameDuration = 0;  // milliseconds a frame stays
};

class UiArtCache {
  public:
    // Makes the texture of a PCX picture of the archives, keyed or not.
    using PictureMaker = std::function<std::unique_ptr<Image>(const std::string& path, bool keyed)>;

    // Pictures made by the image loader.
    UiArtCache();
    explicit UiArtCache(PictureMaker maker);
    ~UiArtCache();
    UiArtCache(const UiArtCache&) = delete;
    UiArtCache& operator=(const UiArtCache&) = delete;

    // The picture of "ui_art\" + the id's name; null for an id outside the table.
    Image* loadImage(int id);
    // The id's sheet; null for an id outside the table or whose frame count is 0.
    const UiArtSheet* getSheet(int id);

    std::size_t imageCount() const { return images_.size(); }

  private:
    PictureMaker maker_;
    std::map<int, std::unique_ptr<Image>> images_;
    std::map<int, UiArtSheet> sheets_;
};
