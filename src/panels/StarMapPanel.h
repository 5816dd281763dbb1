// The star map panel: its picture follows the one-hour countdown of the progress table.
#pragma once
#include <cstdint>

class ProgressTable;

// Picture 0..31: trunc(the countdown's fraction x 31).
std::int32_t starMapPicture(const ProgressTable& table);
