// What a rehearsal of a pass sees of each draw: the texels it lands on and a digest of all it
// draws with. Two frames whose records match draw the same pixels there, so only the
// rectangles of records that differ need drawing again.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/DrawnArea.h"

// A 64-bit FNV-1a digest of the values fed to it, in order.
class DrawKey {
  public:
    void add(const void* bytes, std::size_t count) {
        const auto* b = static_cast<const unsigned char*>(bytes);
        for (std::size_t i = 0; i < count; ++i) {
            value_ ^= b[i];
            value_ *= 1099511628211ull;
        }
    }
    void add(std::int64_t v) { add(&v, sizeof v); }
    void add(float v) {
        // -0 and +0 draw alike; a digest of the bits alone would call them different.
        if (v == 0.0f) v = 0.0f;
        add(&v, sizeof v);
    }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 14695981039346656037ull;
};

struct DrawRecord {
    TexelRect rect;
    std::uint64_t key = 0;
    // Drawing whose content no key can hold (raw GL, a copy within the target): every frame
    // that has one is drawn whole.
    bool unknown = false;
    // The texture it samples (0: none): its texels are not in the key.
    std::uint32_t texture = 0;

    bool operator==(const DrawRecord& o) const {
        return !unknown && !o.unknown && key == o.key && rect.x0 == o.rect.x0 &&
               rect.y0 == o.rect.y0 && rect.x1 == o.rect.x1 && rect.y1 == o.rect.y1;
    }
    bool operator!=(const DrawRecord& o) const { return !(*this == o); }
};

// Adds to changed the texels two rehearsals of one pass draw differently: the old and new
// rectangles of every record that differs at its place in the order, and of every record past
// the end of the shorter list. A record of unknown drawing changes the whole target.
void addChangedArea(const std::vector<DrawRecord>& before, const std::vector<DrawRecord>& after,
                    DrawnArea& changed);

namespace drawrecord {

// Feeds the GL state a draw of the fixed-function pipeline depends on into key: colours,
// blending, texturing and its filters, the colour sum, masks, sizes and the modelview. The
// texture it would sample goes to texture too, where given (0 for none).
void addGlState(DrawKey& key, std::uint32_t* texture = nullptr);

}  // namespace drawrecord
