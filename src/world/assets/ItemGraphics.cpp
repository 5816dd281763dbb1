// Loading a ground item's drop animation.
#include "world/assets/ItemGraphics.h"

#include "gfx/ImageSheet.h"
#include "world/assets/EntityGraphicsSource.h"
#include "world/assets/FramePixels.h"
#include "world/assets/ItemGraphicsTable.h"

// An id outside the table loads row 0's file, while id() still reports the id passed in.
ItemGraphics::ItemGraphics(int id, EntityGraphicsSource& source) : CelAnimation(id) {
    const itemgfx::ItemRow& row = itemgfx::itemRow(id);
    const std::string path = std::string("items\\") + row.name;
    file_ = source.celFile(path);
    if (row.textureKind == 2) sheet_ = source.acelSheet(path, true);
    // The file must be loaded by now, as setFrameGeometry also reads its frame count. Without a
    // file both sizes are 0.
    const int w = file_ ? file_->frameWidth() : 0;
    const int h = file_ ? file_->frameHeight() : 0;
    setFrameGeometry(w, h, row.adjustX, row.adjustY, itemgfx::kFrameTime);
}

bool ItemGraphics::isOpaqueAt(int frame, int x, int y) const {
    FrameInfo info;
    // A negative frame is rejected before the cast, which would turn it into a huge unsigned
    // number.
    if (!file_ || frame < 0 || !file_->frameInfo(static_cast<std::uint32_t>(frame), info, false))
        return false;
    // Colour index 0 counts as covered; only -1 means that no run of pixels reaches the point.
    return framepixels::indexAt(frameruns::Coding::Cel, info, x, y) >= 0;
}
