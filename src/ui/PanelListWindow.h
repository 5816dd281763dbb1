// The scrolling window over a list that keeps a selection and the visible rows around it.
#pragma once
#include <cstdint>

struct ListWindow {
    // Selects an entry (held inside the list) and centres the window on it where the list
    // allows.
    void reset(std::int32_t count, std::int32_t rows, std::int32_t selected);
    // Move the selection by n entries, scrolling to keep it visible; the answer says whether
    // the move deserves the movement sound (a move of more than one entry that hits an end
    // still does).
    bool moveUp(std::int32_t n);
    bool moveDown(std::int32_t n);

    std::int32_t selected = 0;
    std::int32_t first = 0;  // first visible entry
    std::int32_t end = 0;    // one past the last visible entry
    std::int32_t rows = 1;
    std::int32_t count = 0;

  private:
    void scrollToSelection();
};
