// The star map's picture.
#include "panels/StarMapPanel.h"

#include "saves/ProgressTable.h"

std::int32_t starMapPicture(const ProgressTable& table) {
    return static_cast<std::int32_t>(table.fraction(ProgressTable::kCountdownKey) * 31.0f);
}
