// The settings file "Data\game_data\settings.chuj": the video mode and frame rate between runs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/DisplayMode.h"

namespace Settings {

// Writes the current display mode, the full-screen flag and the frame rate; false (and the
// file untouched) when the index lies beyond the list, or when the write fails.
bool save(const std::vector<DisplayMode>& modes, std::size_t currentIndex, bool fullScreen,
          std::int32_t framesPerSecond);
// The same from the process-wide option record.
bool save();

// False when the file is missing or no zlib stream; the values are then untouched.
bool load(std::int32_t& width, std::int32_t& height, std::int32_t& framesPerSecond, bool& desktop,
          bool& fullScreen);

}  // namespace Settings
