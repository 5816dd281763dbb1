// Forwarding from the cursor port to the cursor manager.
#include "app/wiring/CursorAdapter.h"

#include "gfx/CursorManager.h"
#include "gfx/NamedColors.h"

// Hands the cursor port's calls to the cursor manager it owns. The icon drawing calls pass
// everything along in one go, while holdIcon stores its values in the manager through separate
// setters.
CursorAdapter::CursorAdapter(std::unique_ptr<CursorManager> cursor) : cursor_(std::move(cursor)) {}
CursorAdapter::~CursorAdapter() = default;

void CursorAdapter::setPointer(std::int32_t x, std::int32_t y) {
    cursor_->setPointer(x, y);
}

void CursorAdapter::drawCursor() {
    cursor_->drawCursor();
}

void CursorAdapter::drawIcon(std::int32_t n, std::int32_t x, std::int32_t y) {
    // Goes through the same manager call as drawItemIcon, with no outline, the default colour
    // twice and -1 as the mix id.
    cursor_->drawIcon(n, x, y, false, colorDefault, colorDefault, -1);
}

void CursorAdapter::drawItemIcon(std::int32_t n, std::int32_t x, std::int32_t y, bool outline,
                                 const Color& tint, const Color& outlineColour,
                                 std::int32_t colourMixId) {
    cursor_->drawIcon(n, x, y, outline, tint, outlineColour, colourMixId);
}

void CursorAdapter::holdIcon(std::int32_t n, const Color& tint, bool outline,
                             const Color& outlineColour, std::int32_t colourMixId) {
    // All five values are set each time, so none is left over from the icon held before.
    cursor_->setCursor(n);
    cursor_->setTint(tint);
    cursor_->setOutline(outline);
    cursor_->setOutlineColour(outlineColour);
    cursor_->setColourMixId(colourMixId);
}

void CursorAdapter::resetState() {
    cursor_->resetState();
}
