// Loading a dungeon object's animation.
#include "world/assets/ObjectGraphics.h"

#include "gfx/ColorMixTable.h"
#include "gfx/ImageSheet.h"
#include "world/assets/EntityGraphicsSource.h"
#include "world/assets/FramePixels.h"
#include "world/assets/ObjectGraphicsTable.h"

// Turns an object graphic id into a loaded animation and answers pixel questions about its frames.
// The constructor takes the id's table row, reads the file, builds a sheet only for texture kind 2
// and then settles the frame size. frameRect reads frames at that size, and isOpaqueAt tests one
// pixel of what frameRect gives.
ObjectGraphics::ObjectGraphics(int id, EntityGraphicsSource& source) : CelAnimation(id) {
    const objectgfx::ObjectRow& row = objectgfx::objectRow(id);
    const std::string path = std::string("objects\\") + row.name;
    file_ = source.celFile(path);
    if (row.textureKind == 2) {
        const char* trn = colorMixFileName(row.colourMix);
        // The mix has to be set before the sheet is built and dropped after it, since the source
        // is shared with other loads.
        source.setColourMix(trn ? trn : "", false);
        sheet_ = source.acelSheet(path, true);
        source.dropColourMix();
    }
    width_ = file_ ? file_->frameWidth() : 0;
    height_ = file_ ? file_->frameHeight() : 0;
    if (id == objectgfx::kForcedSizeId) {
        width_ = objectgfx::kForcedWidth;
        height_ = objectgfx::kForcedHeight;
    }
    setFrameGeometry(width_, height_, row.adjustX, row.adjustY, row.frameTime);
}

bool ObjectGraphics::frameRect(int frame, FrameInfo& out) const {
    if (!file_ || frame < 0) return false;
    out.width = static_cast<std::uint16_t>(width_);
    out.height = static_cast<std::uint16_t>(height_);
    return file_->frameInfo(static_cast<std::uint32_t>(frame), out, true);
}

// An index below zero counts as outside the runs, so a pixel of index 0 passes without the colour
// test and fails with it.
bool ObjectGraphics::isOpaqueAt(int frame, int x, int y, bool colourTest) const {
    FrameInfo info;
    if (!frameRect(frame, info)) return false;
    const int index = framepixels::indexAt(frameruns::Coding::Cel, info, x, y);
    return colourTest ? index > 0 : index >= 0;
}
