// Forwarding from the cursor port to the cursor manager.
#include "app/CursorAdapter.h"

#include "gfx/CursorManager.h"

CursorAdapter::CursorAdapter(std::unique_ptr<CursorManager> cursor) : cursor_(std::move(cursor)) {}
CursorAdapter::~CursorAdapter() = default;

void CursorAdapter::setPointer(std::int32_t x, std::int32_t y) {
    cursor_->setPointer(x, y);
}

void CursorAdapter::drawCursor() {
    cursor_->drawCursor();
}
