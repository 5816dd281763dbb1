// Building a missile kind's rows through the image loader, each with its colouring.
#include "world/assets/MissileGraphics.h"

#include "gfx/ImageSheet.h"
#include "world/assets/EntityGraphicsSource.h"
#include "world/assets/MissileGraphicsTable.h"
#include "world/assets/TextureSettings.h"

// Turns the table's rows for a graphic kind into sheets and keeps them with their anchors and
// timings for lookup by row number. The constructor does all the loading through the given source,
// which it does not keep, and the accessors then only read. The vectors run in parallel, with two
// anchor entries to a row, so each row must add to all of them.
MissileGraphics::MissileGraphics(int graphicKind, EntityGraphicsSource& source)
    : graphicKind_(graphicKind) {
    const bool compressed = texturesettings::missileRowCompression();
    for (const missilegfx::RowFile& row : missilegfx::rowFiles(graphicKind)) {
        const bool coloured = !row.colourMix.empty();
        // The colour mix is state held by the source, so it is set before the sheet is built and
        // dropped afterwards; otherwise it would carry into the next row.
        if (coloured) source.setColourMix(row.colourMix, false);
        std::unique_ptr<ImageSheet> sheet = row.acel ? source.acelSheet(row.path, compressed)
                                                     : source.cl2Sheet(row.path, compressed);
        if (coloured) source.dropColourMix();
        // A null sheet still gets its entries, with a count of 0, so later rows keep their
        // numbers.
        const int count = sheet ? sheet->frameCount() : 0;
        const int w = sheet ? sheet->width() : 0;
        const int h = sheet ? sheet->height() : 0;
        anchors_.push_back(
            static_cast<std::uint8_t>(w / 2 + missilegfx::anchorAdjustX(graphicKind, row)));
        anchors_.push_back(
            static_cast<std::uint8_t>(h - 12 + missilegfx::anchorAdjustY(graphicKind, row)));
        frameCounts_.push_back(count);
        frameTimes_.push_back(kFrameTime);
        // A row of 16 frames lasts 16 * 50 = 800.
        durations_.push_back(count * kFrameTime);
        sheets_.push_back(std::move(sheet));
    }
}

// Defined here because deleting the sheets needs the full ImageSheet type, which the header only
// forward-declares.
MissileGraphics::~MissileGraphics() = default;

ImageSheet* MissileGraphics::sheet(int row) const {
    return hasRow(row) ? sheets_[static_cast<std::size_t>(row)].get() : nullptr;
}

int MissileGraphics::anchorX(int row) const {
    return hasRow(row) ? anchors_[static_cast<std::size_t>(2 * row)] : 0;
}

int MissileGraphics::anchorY(int row) const {
    return hasRow(row) ? anchors_[static_cast<std::size_t>(2 * row + 1)] : 0;
}

int MissileGraphics::duration(int row) const {
    return hasRow(row) ? durations_[static_cast<std::size_t>(row)] : 0;
}

int MissileGraphics::frameCount(int row) const {
    return hasRow(row) ? frameCounts_[static_cast<std::size_t>(row)] : 0;
}

int MissileGraphics::frameTime(int row) const {
    return hasRow(row) ? frameTimes_[static_cast<std::size_t>(row)] : 0;
}
