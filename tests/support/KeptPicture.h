// Pictures a test keeps for a person to look at: the gallery's PNG files.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "encoders/PngEncoder.h"

namespace testsupport {

// Writes an RGBA picture, top row first, as folder/name.png, making the folder; false when the
// file cannot be written.
inline bool keepPng(const std::string& folder, const std::string& name, int width, int height,
                    const std::vector<std::uint8_t>& rgba) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::vector<std::uint8_t> png =
        encoders::encodePng(width, height, encoders::PngColour::Rgba, rgba);
    FILE* file = std::fopen((folder + "/" + name + ".png").c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace testsupport
