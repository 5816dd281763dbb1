// Damaged frames packed into sheet pages and collected as points: every write must stay inside
// its page, every visible part inside its frame and every point inside its cap, whatever the
// frame size, cell and coded bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/FrameRuns.h"
#include "gfx/OpaqueBounds.h"
#include "gfx/PointBatch.h"
#include "gfx/RgbaCellWriter.h"
#include "gfx/SheetPlan.h"

namespace {

int take(const std::uint8_t*& data, std::size_t& size, int range) {
    if (size < 2) return 0;
    const int value = (data[0] | data[1] << 8) % range;
    data += 2;
    size -= 2;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Frame sides up to a little over a page, counts that reach a second page.
    const int width = 1 + take(data, size, 1100);
    const int height = 1 + take(data, size, 300);
    // Enough frames to reach a second page, but not more pixels than a run can walk quickly.
    const int frames =
        std::max(1, std::min(1 + take(data, size, 40), (1 << 18) / (width * height)));
    const bool cl2 = take(data, size, 2) == 1;
    const int clipX = take(data, size, 64) - 32;
    const int clipY = take(data, size, 64) - 32;
    SheetPlan plan;
    if (!SheetPlan::make(frames, width, height, plan)) return 0;
    RgbaTable colours{};
    for (int i = 0; i < 256; ++i) colours[i] = {static_cast<std::uint8_t>(i), 1, 2, 255};
    const frameruns::Coding coding = cl2 ? frameruns::Coding::Cl2 : frameruns::Coding::Cel;
    // Only the last page is filled: the others differ from it only in size.
    const int page = plan.pageCount - 1;
    const int pw = plan.pageWidth(page), ph = plan.pageHeight(page);
    if (static_cast<std::size_t>(pw) * ph > (1u << 18)) return 0;
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(pw) * ph * 4, 0);
    const int first = page * plan.perPage;
    for (int k = first; k < frames; ++k) {
        const SheetCell cell = plan.cellOf(k);
        RgbaCellWriter writer(texels.data(), pw, ph, cell.column * width, cell.row * height, width,
                              height, colours);
        frameruns::walk(coding, data, data + size, static_cast<std::uint32_t>(width) * height,
                        writer);
        // The visible part a draw is cut to must lie inside the frame.
        const PixelRect v = opaqueBounds(texels.data(), pw, ph, cell.column * width,
                                         cell.row * height, width, height);
        if (v.w < 0 || v.h < 0 || v.x < 0 || v.y < 0 || v.x + v.w > width || v.y + v.h > height)
            __builtin_trap();
    }
    static PointBatch points;
    points.begin(0, 0, width, height, clipX, clipY, clipX + width, clipY + height, colours,
                 kFramePointCap);
    frameruns::walk(coding, data, data + size, static_cast<std::uint32_t>(width) * height, points);
    if (points.count() > kFramePointCap) __builtin_trap();
    return 0;
}
