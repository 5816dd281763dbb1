// The compiled-in rows of the missile and map-effect graphic kinds 0..50 and the missile
// file-name table.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace missilegfx {

constexpr int kKindCount = 51;
constexpr int kFileNameCount = 53;

// One animation row: its archive path, whether it is a headed CEL (else CL2), and the
// colour-mix file made current while it is built ("" for none).
struct RowFile {
    std::string path;
    bool acel = false;
    std::string colourMix;
    int fileNameIndex = -1;  // where its name stands in the file-name table
};

bool validKind(int kind);
// The rows of a kind in order; empty outside the table.
std::vector<RowFile> rowFiles(int kind);
// Entry i of the missile file-name table; "" outside it.
const char* fileName(int index);
// The anchor adjustments of a row of a kind (by its name's place in the file-name table).
std::int8_t anchorAdjustX(int kind, const RowFile& row);
std::int8_t anchorAdjustY(int kind, const RowFile& row);

}  // namespace missilegfx
