// Stepping a menu sheet's frame.
#include "ui/SheetAnimation.h"

#include "world/assets/UiArtCache.h"

void SheetAnimation::advance(const UiArtSheet* sheet, std::int32_t milliseconds) {
    if (!sheet || sheet->frameCount <= 0) return;
    timer_ += milliseconds;
    if (timer_ < sheet->frameDuration) return;
    // Time past the frame time is dropped: one step per update at most.
    timer_ = 0;
    frame_ = (frame_ + 1) % sheet->frameCount;
}
