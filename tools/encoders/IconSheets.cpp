// Synthetic icon sheets: every icon opaque at its class size, with a marked top row.
#include "encoders/IconSheets.h"

#include <vector>

#include "encoders/CelEncoder.h"
#include "gfx/IconTable.h"

namespace encoders {

std::uint16_t iconBodyIndex(int icon) {
    return static_cast<std::uint16_t>(32 + icon % 200);
}

IndexedImage syntheticIcon(int icon) {
    icons::IconSize size = icons::iconSize(icon);
    if (size.width == 0) size = icons::classSize(3);
    IndexedImage image(size.width, size.height, iconBodyIndex(icon));
    for (int x = 0; x < size.width; ++x) image.set(x, 0, kIconTopIndex);
    return image;
}

Bytes syntheticIconSheet(int sheet) {
    std::vector<IndexedImage> frames;
    for (int icon = 0; icon < icons::kIconCount; ++icon)
        if (icons::iconSheet(icon) == sheet) frames.push_back(syntheticIcon(icon));
    return encodeCel(frames, CelFrameHeader::Rows);
}

}  // namespace encoders
