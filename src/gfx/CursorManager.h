// The mouse cursor and the item icons: three icon sheets, a texture per icon made on first use,
// icons drawn as tinted textures or as points through a colour-mix table, and the held item.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "gfx/AcelData.h"
#include "gfx/Color.h"
#include "gfx/IconTable.h"
#include "gfx/Image.h"

class ImageLoader;
class RenderContext;

class CursorManager {
  public:
    struct IconEntry {
        std::unique_ptr<Image> image;
        std::int32_t kind = -1;  // the size class, -1 for an icon without one
        std::int32_t frame = 0;  // the frame in its sheet
        std::uint8_t sheet = 0;
        bool hasTexture = false;
    };

    // Reads the three icon sheets (fileerror::fileError when one is missing or unreadable)
    // and makes the pointer's texture.
    explicit CursorManager(RenderContext& context);
    ~CursorManager();
    CursorManager(const CursorManager&) = delete;
    CursorManager& operator=(const CursorManager&) = delete;

    // Fills entry n (its class, sheet, frame and, for the icons that get one, its texture).
    // False, with nothing changed, for an icon without a size class.
    bool loadIcon(int n);
    // Icon n with its top-left at (x, y): its texture tinted, or with a colour-mix id its
    // pixels through that table; outlined first when asked. Nothing for an icon without a
    // size class.
    void drawIcon(int n, int x, int y, bool outline, const Color& tint, const Color& outlineColour,
                  int colourMixId);
    // The current cursor at the pointer; a held item (above icon 10) centred on it.
    void drawCursor();
    // Tint and outline colour colorDefault, outline off, no colour mix, cursor 0.
    void resetState();
    // width | height << 8 of the icon's footprint; 0 for an icon without a size class.
    static std::int32_t iconSizeCode(int n) { return icons::iconSizeCode(n); }

    void setPointer(int x, int y) {
        pointerX_ = x;
        pointerY_ = y;
    }
    void setCursor(int icon) { currentCursor_ = icon; }
    void setTint(const Color& tint) { tint_ = tint; }
    void setOutlineColour(const Color& colour) { outlineColour_ = colour; }
    void setOutline(bool on) { outline_ = on; }
    void setColourMixId(int id) { colourMixId_ = id; }

    int pointerX() const { return pointerX_; }
    int pointerY() const { return pointerY_; }
    int currentCursor() const { return currentCursor_; }
    const Color& tint() const { return tint_; }
    const Color& outlineColour() const { return outlineColour_; }
    bool outline() const { return outline_; }
    int colourMixId() const { return colourMixId_; }
    const IconEntry& entry(int n) const { return icons_[n]; }

  private:
    ImageLoader& loader_;
    RenderContext& context_;
    Color tint_;
    Color outlineColour_;
    bool outline_ = false;
    std::int32_t colourMixId_ = -1;
    std::array<AcelData, icons::kSheetCount> sheets_;
    std::array<IconEntry, icons::kIconCount> icons_;
    std::int32_t pointerX_ = 0;
    std::int32_t pointerY_ = 0;
    std::int32_t currentCursor_ = 0;
};
