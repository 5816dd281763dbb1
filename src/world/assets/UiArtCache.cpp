// Menu pictures by id: loaded once through the picture maker, sheets measured from their picture.
#include "world/assets/UiArtCache.h"

#include "gfx/Image.h"
#include "world/assets/UiArtTable.h"

UiArtCache::UiArtCache(PictureMaker maker) : maker_(std::move(maker)) {}

UiArtCache::~UiArtCache() = default;

// A null result from the maker is stored as well, so a picture that failed once is answered with
// null from then on and not tried again.
Image* UiArtCache::loadImage(int id) {
    if (!uiart::validPicture(id)) return nullptr;
    auto found = images_.find(id);
    if (found != images_.end()) return found->second.get();
    std::unique_ptr<Image> image = maker_(uiart::picturePath(id), uiart::entry(id).keyed);
    // Taken before the move, which leaves image empty.
    Image* picture = image.get();
    images_[id] = std::move(image);
    return picture;
}

// The pointer handed out stays good as later sheets are added, since a map does not move its
// entries.
const UiArtSheet* UiArtCache::getSheet(int id) {
    if (!uiart::validPicture(id) || uiart::entry(id).frameCount == 0) return nullptr;
    auto found = sheets_.find(id);
    if (found != sheets_.end()) return &found->second;
    const uiart::UiArtEntry& row = uiart::entry(id);
    UiArtSheet sheet;
    sheet.image = loadImage(id);
    sheet.frameCount = row.frameCount;
    sheet.frameDuration = row.frameByte;
    if (sheet.image) {
        sheet.width = sheet.image->width();
        // The frame count cannot be 0 here, as such ids returned above. A picture 240 high with 8
        // frames gives 30.
        sheet.frameHeight = sheet.image->height() / row.frameCount;
    }
    return &sheets_.emplace(id, sheet).first->second;
}
