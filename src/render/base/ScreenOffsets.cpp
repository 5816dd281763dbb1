// Building and freeing the screen offsets' view tables.
#include "render/base/ScreenOffsets.h"

#include "common/ViewTables.h"

namespace {

// One block of bytes behind an array of row pointers, so a table is freed in one go.
template <class T>
T** allocateRows(int rows, int columns) {
    T* block = new T[static_cast<std::size_t>(rows) * columns]();
    T** table = new T*[rows];
    for (int r = 0; r < rows; ++r) table[r] = block + static_cast<std::size_t>(r) * columns;
    return table;
}

template <class T>
void freeRows(T**& table) {
    if (!table) return;
    // Row 0 points at the start of the block, so this frees all the cells; it has to go before the
    // pointer array that holds it.
    delete[] table[0];
    delete[] table;
    table = nullptr;
}

}  // namespace

void ScreenOffsets::setUp(std::int32_t canvasWidthValue, std::int32_t canvasHeightValue,
                          std::int32_t interfaceWidth, std::int32_t interfaceHeight) {
    (void)canvasHeightValue;
    (void)interfaceHeight;
    canvasWidth = canvasWidthValue;
    canvasHeight = kCanvasHeight;
    // Centres a 640-wide column: 800 gives 80, 1024 gives 192.
    panelLeft = (canvasWidth - 640) >> 1;
    interfaceHalfWidth = interfaceWidth / 2;
    panelTop = kPanelTop;
    viewRows = kViewRows;
    viewColumns = kViewColumns;

    // Frees the tables of an earlier call, so running setUp again does not leak them.
    release();
    viewCellOffsetX = allocateRows<std::int8_t>(kViewRows, kViewColumns);
    viewCellOffsetY = allocateRows<std::int8_t>(kViewRows, kViewColumns);
    viewCornerMask = allocateRows<std::uint8_t>(kCornerMaskRows, kCornerMaskColumns);
    // The fills get row 0's pointer, which reaches the whole table because the rows lie back to
    // back.
    fillViewCellOffsetX(viewCellOffsetX[0], -1, kViewRows, kViewColumns);
    fillViewCellOffsetY(viewCellOffsetY[0], 0, kViewColumns, kViewRows);
    fillViewCornerMask(viewCornerMask[0], kCornerMaskColumns, kCornerMaskRows);
}

// Nulls the row pointers too, so ready() turns false and a second call does nothing.
void ScreenOffsets::release() {
    freeRows(viewCellOffsetX);
    freeRows(viewCellOffsetY);
    freeRows(viewCornerMask);
}
