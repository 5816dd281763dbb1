// Loading the interface set from its table and swapping its class and star-map pictures.
#include "world/assets/InterfaceGraphics.h"

#include "common/DataBuffer.h"
#include "gfx/IcelData.h"
#include "gfx/Image.h"
#include "gfx/ImageSheet.h"
#include "world/assets/InterfacePictureTable.h"

namespace ip = interfacepictures;

// The source has to be in source_ before loadSet runs, since every load goes through it. It stays
// there for the inventory backgrounds and star maps asked for later.
InterfaceGraphics::InterfaceGraphics(std::unique_ptr<InterfacePictureSource> source)
    : source_(std::move(source)) {
    loadSet();
}

// Defined here because the header only forward-declares the picture types, and the unique_ptr
// members need them complete to delete them.
InterfaceGraphics::~InterfaceGraphics() = default;

void InterfaceGraphics::loadSet() {
    // The row is only a position in the load list; images and sheets are stored under the row's
    // picture index. Picture 29 has no row, so its slot stays empty until loadInventoryBackground
    // fills it.
    for (int row = 0; row < ip::kSetPictureCount; ++row) {
        const ip::SetPicture& p = ip::setPicture(row);
        const std::string file = ip::pictureFile(p.index);
        switch (p.kind) {
            case ip::LoadKind::IcelImage:
                images_[p.index] = source_->icelImage(0, p.compressed, file, p.width, p.height);
                break;
            case ip::LoadKind::AcelImage:
                images_[p.index] = source_->acelImage(0, p.compressed, file, p.width, p.height);
                break;
            case ip::LoadKind::PngImage:
                images_[p.index] = source_->pngImage(p.compressed, file);
                break;
            case ip::LoadKind::IcelSheet:
                sheets_[p.index] = source_->icelSheet(p.firstFrame, p.endFrame, p.width, p.height,
                                                      file, p.compressed);
                break;
        }
    }
    // Buttons are stored by key, not by picture: row {26, 8, 1, 41, 22} puts frame 1 of picture 8,
    // at 41 x 22, under key 26.
    for (int row = 0; row < ip::kButtonCount; ++row) {
        const ip::ButtonTexture& b = ip::buttonTexture(row);
        buttons_[b.key] =
            source_->icelImage(b.frame, true, ip::pictureFile(b.picture), b.width, b.height);
    }
    for (int key = 0; key < ip::kColourTableCount; ++key) {
        colourTables_[key] = source_->colourTable(ip::colourTableFile(key));
    }
}

Image* InterfaceGraphics::textureForSlot(int index) const {
    // find leaves the map unchanged for an unknown index, where operator[] would insert an empty
    // entry and could not be used in a const method.
    auto found = images_.find(index);
    return found == images_.end() ? nullptr : found->second.get();
}

ImageSheet* InterfaceGraphics::sheet(int index) const {
    auto found = sheets_.find(index);
    return found == sheets_.end() ? nullptr : found->second.get();
}

Image* InterfaceGraphics::button(int key) const {
    auto found = buttons_.find(key);
    return found == buttons_.end() ? nullptr : found->second.get();
}

const DataBuffer* InterfaceGraphics::colourTable(int key) const {
    auto found = colourTables_.find(key);
    return found == colourTables_.end() ? nullptr : found->second.get();
}

// Pointers to the previous background are dead after this call. If the load throws, slot 29 stays
// empty and textureForSlot(29) gives null until a later load succeeds.
Image* InterfaceGraphics::loadInventoryBackground(int heroClass) {
    const char* file = ip::pictureFile(ip::inventoryBackgroundPicture(heroClass));
    // The old background goes first: its texture is not needed while the new one loads.
    images_.erase(ip::kInventoryBackground);
    std::unique_ptr<Image> background = source_->icelImage(0, true, file, 0, 0);
    // Taken before the move, which leaves background null.
    Image* picture = background.get();
    images_[ip::kInventoryBackground] = std::move(background);
    return picture;
}

IcelData* InterfaceGraphics::loadStarMapPicture(int n) {
    // The old picture is freed before the new one is read, so a pointer from an earlier call must
    // not be used afterwards.
    releaseStarMapPicture();
    starMap_ = source_->celFile(ip::starMapFile(n));
    return starMap_.get();
}

void InterfaceGraphics::releaseStarMapPicture() {
    // The check lets this run with no picture loaded, as on the first loadStarMapPicture call.
    if (starMap_) starMap_->unload();
    starMap_.reset();
}
