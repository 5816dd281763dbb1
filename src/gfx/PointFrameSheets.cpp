// Baking point-path frames into one-frame sheets, and keeping them while they are drawn.
#include "gfx/PointFrameSheets.h"

#include <algorithm>
#include <cstring>

#include "gfx/BoundTexture.h"
#include "gfx/FrameBands.h"
#include "gfx/ImageSheet.h"
#include "gfx/OpaqueBounds.h"
#include "gfx/SheetPlan.h"
#include "gfx/TextureUpload.h"

namespace {

// Eight bytes a step: a frame of some kilobytes costs well under a microsecond.
std::uint64_t bytesHash(const std::uint8_t* p, std::size_t n) {
    std::uint64_t h = 1469598103934665603ull ^ n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 0x100000001b3ull;
        h ^= h >> 31;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Looked up at every draw of a baked frame: eight bytes a step as the frames are.
std::uint64_t tableHash(const RgbaTable& colours) {
    static_assert(sizeof(RgbaTable) == 256 * 4, "a table is its colours' bytes");
    return bytesHash(colours.front().data(), sizeof(RgbaTable));
}

}  // namespace

std::size_t PointFrameSheets::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = k.pixels + k.length * 31ull;
    h = h * 1099511628211ull ^ k.colours;
    h = h * 1099511628211ull ^ (static_cast<std::uint64_t>(k.width) << 20 | k.height << 2 |
                                static_cast<std::uint64_t>(k.coding));
    return static_cast<std::size_t>(h ^ (h >> 29));
}

void PointFrameSheets::SheetDeleter::operator()(ImageSheet* sheet) const {
    delete sheet;
}

PointFrameSheets::~PointFrameSheets() = default;

void PointFrameSheets::clear() {
    entries_.clear();
    bytes_ = 0;
}

PointFrameSheets::Baked PointFrameSheets::sheetOf(frameruns::Coding coding, const FrameInfo& frame,
                                                  const RgbaTable& colours) {
    if (!frame.data || frame.end <= frame.start || frame.width <= 0 || frame.height <= 0) return {};
    const Key key{bytesHash(frame.data + frame.start, frame.end - frame.start),
                  frame.end - frame.start,
                  frame.width,
                  frame.height,
                  static_cast<std::int32_t>(coding),
                  tableHash(colours)};
    ++clock_;
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        Entry made = bake(coding, frame, colours);
        if (!made.sheet) return {};
        bytes_ += made.bytes;
        // Room first, so that the new frame is not the one let go.
        evictTo(budget_ > made.bytes ? budget_ - made.bytes : 0);
        found = entries_.emplace(key, std::move(made)).first;
    }
    found->second.lastUse = clock_;
    return {found->second.sheet.get(), found->second.capped};
}

PointFrameSheets::Entry PointFrameSheets::bake(frameruns::Coding coding, const FrameInfo& frame,
                                               const RgbaTable& colours) {
    const int w = frame.width, h = frame.height;
    SheetPlan plan;
    if (!SheetPlan::make(1, w, h, plan)) return {};
    // The same walk as the points: the same pixels, the same cap.
    batch_.begin(0, 0, w, h, 0, 0, w, h, colours, kFramePointCap);
    frameruns::walk(coding, frame.data + frame.start, frame.data + frame.end,
                    static_cast<std::uint32_t>(w) * static_cast<std::uint32_t>(h), batch_);
    const int pw = plan.pageWidth(0), ph = plan.pageHeight(0);
    page_.assign(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph) * 4, 0);
    const std::int32_t* v = batch_.vertices();
    const std::uint8_t* c = batch_.colours();
    for (int i = 0; i < batch_.count(); ++i)
        std::memcpy(&page_[(static_cast<std::size_t>(v[2 * i + 1]) * pw + v[2 * i]) * 4], c + 4 * i,
                    4);

    auto build = std::make_unique<SheetBuild>(1);
    build->rowsPerPage = plan.perColumn;
    build->columnsPerPage = plan.perRow;
    build->frameCount = 1;
    build->framesPerPage = plan.perPage;
    build->pageWidths[0] = static_cast<float>(pw);
    build->pageHeights[0] = static_cast<float>(ph);
    build->setSize(true, w, h);
    build->visible.push_back(opaqueBounds(page_.data(), pw, ph, 0, 0, w, h));
    appendFrameBands(page_.data(), pw, ph, 0, 0, w, h, build->bands);
    build->textureIds[0] = newTextureName();
    uploadPage(build->textureIds[0], pw, ph, page_.data(), PixelLayout::Rgba, false);
    // One texel a pixel: a point lands on its pixel, so does the texel.
    boundtexture::bind(build->textureIds[0]);
    boundtexture::pinNearest(build->textureIds[0]);
    ++bakes_;
    Entry entry;
    entry.capped = batch_.full();
    entry.bytes = page_.size();
    entry.sheet.reset(new ImageSheet(std::move(build)));
    return entry;
}

void PointFrameSheets::evictTo(std::size_t budget) {
    if (bytes_ <= budget) return;
    std::vector<std::pair<std::uint64_t, Key>> ages;
    ages.reserve(entries_.size());
    for (const auto& e : entries_) ages.emplace_back(e.second.lastUse, e.first);
    std::sort(ages.begin(), ages.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Down to three quarters, so that a full cache does not sort at every new frame.
    const std::size_t goal = budget / 4 * 3;
    for (const auto& age : ages) {
        if (bytes_ <= goal) break;
        auto it = entries_.find(age.second);
        bytes_ -= it->second.bytes;
        entries_.erase(it);
    }
}
