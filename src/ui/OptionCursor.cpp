// Cursor steps over an option list with enabled flags.
#include "ui/OptionCursor.h"

bool OptionCursor::isEnabled(std::int32_t option) const {
    return option >= 0 && option < count_ && enabled_ && enabled_[option] != 0;
}

bool OptionCursor::anyEnabled() const {
    for (std::int32_t i = 0; i < count_; ++i) {
        if (isEnabled(i)) return true;
    }
    return false;
}

void OptionCursor::step(std::int32_t direction) {
    if (!anyEnabled()) {
        index_ = 0;
        return;
    }
    // An index left outside the list re-enters at the near end.
    do {
        index_ += direction;
        if (index_ >= count_) index_ = 0;
        if (index_ < 0) index_ = count_ - 1;
    } while (!isEnabled(index_));
}

void OptionCursor::next() {
    step(1);
}

void OptionCursor::previous() {
    step(-1);
}
