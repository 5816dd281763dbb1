// Moving the selection of a list window and scrolling it along.
#include "ui/PanelListWindow.h"

void ListWindow::reset(std::int32_t newCount, std::int32_t newRows, std::int32_t newSelected) {
    count = newCount;
    rows = newRows < 1 ? 1 : newRows;
    selected = newSelected;
    if (selected >= count) selected = count - 1;
    if (selected < 0) selected = 0;
    // The window follows the rows and the selection as asked, before they were held in range.
    first = newSelected - newRows / 2;
    if (first < 0) first = 0;
    end = first + newRows;
    if (end > count) {
        end = count;
        if (count - newRows >= 0) first = count - newRows;
    }
}

bool ListWindow::moveUp(std::int32_t n) {
    selected -= n;
    bool moved = n > 0;
    if (selected < 0) {
        selected = 0;
        moved = n > 1;
    }
    scrollToSelection();
    return moved;
}

bool ListWindow::moveDown(std::int32_t n) {
    selected += n;
    bool moved = n > 0;
    if (selected >= count) {
        // An empty list keeps its selection at 0 rather than at -1.
        selected = count > 0 ? count - 1 : 0;
        moved = count > 0 && n > 1;
    }
    scrollToSelection();
    return moved;
}

void ListWindow::scrollToSelection() {
    if (count <= 0) {
        first = end = 0;
        return;
    }
    if (selected < first) {
        first = selected;
        end = selected + rows;
    } else if (selected >= end) {
        end = selected + 1;
        first = end - rows;
    }
    if (first < 0) first = 0;
}
